// numbloom_floor: the least our stack can do, as the yardstick for the game's start-up, memory and
// idle figures. It opens a window of the game's size with the game's renderer choice and hints
// (software renderer, no framebuffer acceleration, screensaver allowed), presents one frame of
// the game's background colour and then waits for events as the game does when idle (an expose
// presents again; SIGTERM and closing the window end it).
//
// It links SDL2 alone. With --pcm it plays the given samples in a loop through the game's audio
// path (SDL's audio device opened as the game opens it, with the same fallback to the dummy
// driver), so the start-up figures pay for SDL2 and nothing else.
//
//   numbloom_floor [--size WxH] [--offscreen] [--exit-after-first-frame] [--pcm FILE]
//                  [--save-bmp FILE] [--version]
//
// --pcm FILE: raw mono signed 16-bit samples in native byte order at the game's clip rate.
// --save-bmp FILE: after the first present, the frame as the renderer holds it (for checks).
#include <SDL.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/theme.hpp"
#include "platform/backend/sound_recipe.hpp"

namespace {

struct Options {
  int width = 540, height = 960;  // the game's default window
  bool offscreen = false;
  bool exitAfterFirstFrame = false;
  std::string pcm, bmp;
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "numbloom_floor: %s\nusage: numbloom_floor [--size WxH] [--offscreen] [--exit-after-first-frame] "
               "[--pcm FILE] [--save-bmp FILE] [--version]\n",
               why);
  return 2;
}

bool ParseSize(const char* text, int& w, int& h) {
  char x = 0, rest = 0;
  return std::sscanf(text, "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w > 0 && h > 0 &&
         w <= 16384 && h <= 16384;
}

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

// SDL stays initialised for the owner's lifetime.
class SdlVideo {
 public:
  SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

// Threads started while this lives never take SIGINT or SIGTERM (the game starts its mixer the
// same way, so a quit signal wakes the main thread's event wait).
class QuitSignalsStayOnMainThread {
 public:
  QuitSignalsStayOnMainThread() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, &saved_);
  }
  ~QuitSignalsStayOnMainThread() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  QuitSignalsStayOnMainThread(const QuitSignalsStayOnMainThread&) = delete;
  QuitSignalsStayOnMainThread& operator=(const QuitSignalsStayOnMainThread&) = delete;

 private:
  sigset_t saved_;
};

// One looped clip played the way the game's audio device plays its tune: SDL's audio device
// opened for mono 16-bit at the clip rate with 512-sample buffers, a callback that copies the
// samples (the game's adds up its channels), the dummy driver as the fallback.
class LoopedClip {
 public:
  ~LoopedClip() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  LoopedClip() = default;
  LoopedClip(const LoopedClip&) = delete;
  LoopedClip& operator=(const LoopedClip&) = delete;

  // False with a message on stderr when every driver fails.
  bool Start(std::vector<Sint16> samples) {
    samples_ = std::move(samples);
    const QuitSignalsStayOnMainThread mask;  // the audio thread starts here
    if (!Open()) {
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      if (!Open()) {
        std::fprintf(stderr, "numbloom_floor: audio unavailable: %s\n", SDL_GetError());
        return false;
      }
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

 private:
  static void Copy(void* self, Uint8* stream, int bytes) {
    auto& c = *static_cast<LoopedClip*>(self);
    auto* out = reinterpret_cast<Sint16*>(stream);
    for (int i = 0, n = bytes / int(sizeof(Sint16)); i < n; ++i) {
      out[i] = c.samples_[c.at_];
      if (++c.at_ == c.samples_.size()) c.at_ = 0;
    }
  }
  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audio_ = true;
    SDL_AudioSpec want{};
    want.freq = nb::kClipRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &LoopedClip::Copy;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_ = false;
    return false;
  }

  bool audio_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> samples_;
  std::size_t at_ = 0;  // the callback's
};

void PresentBackground(SDL_Renderer* renderer) {
  constexpr nb::Color c = theme::Background;
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

bool SaveBmp(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  return shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
         SDL_SaveBMP(shot.get(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--version") {
      std::printf("numbloom_floor 1\n");
      return 0;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (a == "--size" && hasValue) {
      if (!ParseSize(argv[++i], o.width, o.height)) return Usage("--size takes WxH, e.g. 540x960");
    } else if (a == "--pcm" && hasValue) {
      o.pcm = argv[++i];
    } else if (a == "--save-bmp" && hasValue) {
      o.bmp = argv[++i];
    } else {
      return Usage(("unknown or incomplete option " + a).c_str());
    }
  }
  std::vector<Sint16> samples;
  if (!o.pcm.empty()) {
    std::ifstream in(o.pcm, std::ios::binary | std::ios::ate);
    const std::streamoff bytes = in ? std::streamoff(in.tellg()) : 0;
    samples.resize(std::size_t(bytes) / sizeof(Sint16));
    in.seekg(0);
    if (samples.empty() ||
        !in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(Sint16))))
      return Usage(("cannot read samples from " + o.pcm).c_str());
  }

  // The game's hints, in the game's order.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (o.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const SdlVideo video;
  if (!video.Ok()) {
    std::fprintf(stderr, "numbloom_floor: no display: %s\n", SDL_GetError());
    return 1;
  }
  // Hidden until sized, as the game's first window; offscreen there is nothing to show.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (o.offscreen ? 0 : SDL_WINDOW_HIDDEN);
  const WindowPtr window(
      SDL_CreateWindow("numbloom floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags));
  if (!window) {
    std::fprintf(stderr, "numbloom_floor: cannot create the window: %s\n", SDL_GetError());
    return 1;
  }
  const RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::fprintf(stderr, "numbloom_floor: cannot create the renderer: %s\n", SDL_GetError());
    return 1;
  }
  if (!o.offscreen) SDL_ShowWindow(window.get());
  PresentBackground(renderer.get());
  if (!o.bmp.empty() && !SaveBmp(renderer.get(), o.bmp)) {
    std::fprintf(stderr, "numbloom_floor: cannot save %s: %s\n", o.bmp.c_str(), SDL_GetError());
    return 1;
  }
  if (o.exitAfterFirstFrame) return 0;

  LoopedClip music;
  if (!samples.empty() && !music.Start(std::move(samples))) return 1;
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      PresentBackground(renderer.get());
  }
  return 0;
}
