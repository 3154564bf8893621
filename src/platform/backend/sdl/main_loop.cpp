#include "platform/backend/sdl/main_loop.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/backend/sdl/event_pump.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/runtime/runtime.hpp"

namespace nb {
namespace {
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMaxStep = 0.1;  // a stall (debugger, slow disk) must not jump the game
}  // namespace

int RunInteractive(Runtime& rt, SdlBackend& be, const std::string& frameLog) {
  EventPump pump(be.Window());
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 began = last;
  std::ofstream timings;
  if (!frameLog.empty()) {
    timings.open(frameLog);
    if (!timings) rt.log.Warning("cannot write the frame log " + frameLog);
  }
  double slept = 0;  // time we chose to sleep counts in full: a 3 s wait must last 3 s
  bool quit = false;
  while (true) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const int presentsBefore = be.Presents();
    const std::int64_t pixelsBefore = be.PixelsPresented();
    pump.Pump(rt.input, quit);
    if (quit) break;
    if (pump.TakeExposed()) rt.ForceRedraw();
    if (pump.TakeWindowChanged()) be.RememberWindow(rt.prefs);
    be.Mixer().Settle();  // the sound device opens on a worker: take it once it is there
    be.SettleSpeech();    // and read-aloud is made on another: play it once it is made
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::min(double(now - last) / freq, kMaxStep + slept);
    last = now;
    slept = 0;
    rt.Tick(dt);
    if (timings.is_open()) {
      const Uint64 done = SDL_GetPerformanceCounter();
      timings << "frame " << double(frameStart - began) * 1000 / freq << ' ' << double(done - frameStart) * 1000 / freq
              << ' ' << (be.Presents() != presentsBefore ? 1 : 0) << ' ' << be.PixelsPresented() - pixelsBefore << '\n';
    }
    if (rt.device.QuitRequested()) break;
    // Something drawn mid-motion from an approximate size gets one exact frame before sleeping.
    const bool settle = !rt.WantsFrames() && be.DrewApproximation();
    if (settle) rt.PresentAgain();
    if (!rt.WantsFrames() && !rt.input.HasQueued() && !settle && be.WarmUp()) {
      continue;  // one step of start-up work deferred past the first frame, then look at events
    } else if (!rt.WantsFrames() && !rt.input.HasQueued() && !settle) {
      const double wake = rt.NextWakeIn();
      // Nothing scheduled: sleep until an event (input, window, quit) arrives, however long.
      const int ms = wake < 0 ? -1 : int(std::clamp(std::ceil(wake * 1000), 0.0, 3.6e6));
      SDL_WaitEventTimeout(nullptr, ms);
      slept = double(SDL_GetPerformanceCounter() - now) / freq;
    } else {
      const double spent = double(SDL_GetPerformanceCounter() - now) / freq;
      if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
    }
  }
  return 0;
}

}  // namespace nb
