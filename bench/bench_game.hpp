// The game as the frame-cost benchmarks run it: booted like the real one on the offscreen SDL
// backend at 1080 x 1920 (software renderer, no sound device, no ads), on the home screen after
// its first second. Frame() draws one whole frame without letting time pass.
#pragma once
#include <cstdlib>
#include <memory>

#include "app/boot.hpp"
#include "automation/driver.hpp"
#include "game/app_info.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"

namespace bench {

struct Game {
  nb::Log bootLog;
  std::unique_ptr<nb::SdlBackend> backend;
  std::unique_ptr<nb::Runtime> rt;
  std::unique_ptr<nb::Driver> driver;

  Game() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bootLog.SetEcho(false);
    nb::SdlOptions o;
    o.app = game::AppDescription();
    o.offscreen = true;
    o.windowSize = {1080, 1920};
    o.audio = false;
    // Each figure is a whole frame's cost, as before the game learnt to redraw only what changed.
    o.fullRedraw = true;
    backend = nb::SdlBackend::Create(o, bootLog);
    if (!backend) return;
    app::BootOptions boot;
    boot.seed = 7;
    boot.ads = nb::AdsMode::Off;
    boot.pushToken = "bench";
    boot.firstScene = "Home";
    boot.echoLog = false;
    boot.attach = [this](nb::Runtime& r) { backend->SetLog(r.log); };
    rt = app::Boot(*backend, boot);
    driver = std::make_unique<nb::Driver>(*rt);
    driver->Advance(1.0);
  }
  void Frame() {
    rt->ForceRedraw();
    rt->Tick(0);  // no time passes: the picture stays where it is
  }
};

// One game per benchmark program, booted on first use.
inline Game& TheGame() {
  static Game g;
  return g;
}

}  // namespace bench
