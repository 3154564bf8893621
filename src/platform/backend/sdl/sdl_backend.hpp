// The desktop backend: an SDL2 window drawn by the software renderer, text through FreeType, our own
// mixing on SDL's audio device, PNG through libpng. With `offscreen` it renders without a display, for screenshots and
// tests. Create is the only way in: it returns a working backend or null after logging why.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.hpp"
#include "platform/backend/sdl/espeak_speech.hpp"
#include "platform/backend/sdl/frame_damage.hpp"
#include "platform/backend/sdl/sdl_audio.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/backend/sdl/shape_painter.hpp"
#include "platform/backend/sdl/text_painter.hpp"
#include "platform/base/log.hpp"
#include "platform/device/url_opener.hpp"
#include "platform/prefs/prefs.hpp"

namespace nb {

struct SdlOptions {
  bool offscreen = false;      // SDL's offscreen video driver: no display needed
  Vec2i windowSize{540, 960};  // portrait phone shape; 1080 x 1920 is the reference layout
  bool sizeGiven = false;      // windowSize came from the user: it wins over the remembered size
  bool fullscreen = false;     // open in desktop fullscreen (F11 toggles it)
  AppInfo app;                 // window title, data folder names, fonts
  // "software" keeps start-up fast and memory small (GL costs ~100 ms and ~90 MB here);
  // "" lets SDL choose.
  std::string renderDriver = "software";
  bool audio = true;  // false: a silent device (benchmarks)
  // Every frame redraws and uploads the whole window (a check on the region redraw).
  bool fullRedraw = false;
};

class SdlBackend : public Backend {
 public:
  static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, Log& log);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Vec2i ScreenSize() const override;
  // Redraws and uploads only what changed since the last present (frame_damage.hpp), into the
  // window surface the software renderer keeps; a frame whose changes are all hidden presents
  // nothing. Elsewhere (another renderer, --full-redraw) every frame is whole.
  void Present(const DrawList& list) override;
  void RedrawWhole() override { wholeDue_ = true; }
  // The old scene's texts and shapes go before the new one draws: the splash's big flower and
  // sun never sit in memory beside the home screen's first frame.
  void SceneChanged() override;
  AudioDevice& Audio() override { return *audio_; }
  // espeak-ng through the mixer; silent (nothing loaded) in a run without audio.
  SpeechDevice& Speech() override { return speech_ ? *speech_ : Backend::Speech(); }
  void Vibrate(int milliseconds) override;
  void SetScreenSleepTimeout(int timeout) override;
  LinkResult OpenURL(const std::string& url) override;  // xdg-open, started without a shell
  bool SetClipboardText(const std::string& text) override;
  bool SaveScreenshot(const std::string& path) override;
  std::string Name() const override { return "sdl"; }

  void SetLog(Log& log);  // the runtime's log, once it exists
  // Idle work after the first frame (a font face no text needed yet), one step per call, so the
  // screens after the splash draw without paying for it; false when nothing is left to do.
  bool WarmUp() { return presents_ > 0 && text_->OpenNextFace(); }
  // On a display: sizes and places the hidden first window from the settings and the display's
  // usable area (window_placement.hpp), then shows it. Offscreen the window keeps its size.
  void PlaceWindow(const Prefs& prefs);
  // Keeps the window's size, position and maximised state in the settings (not in fullscreen,
  // nor in a run given --size or offscreen).
  void RememberWindow(Prefs& prefs) const;
  void SetFullscreen(bool on);
  // The user's data folder named by the app (created); "" with a warning when there is none.
  std::string DataFolder() const;
  SdlAudio& Mixer() { return *audio_; }
  // Plays what the speech worker finished; never waits (each main-loop turn, and Present).
  void SettleSpeech() {
    if (speech_) speech_->Settle();
  }
  EspeakSpeech* Voice() { return speech_.get(); }  // null in a run without audio
  SDL_Window* Window() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  int Presents() const { return presents_; }
  // Of those, the presents that redrew and uploaded only part of the window, and the pixels
  // they uploaded (whole presents count the window).
  int RegionPresents() const { return regionPresents_; }
  std::int64_t PixelsPresented() const { return pixelsPresented_; }
  // The last frame drew something moving from an approximate size: one more frame of the same
  // list, once it stops, draws it exact.
  bool DrewApproximation() const { return shapes_->Approximated() || text_->Approximated(); }
  std::size_t CachedBytes() const { return shapes_->CachedBytes() + text_->CachedBytes(); }
  // A text command as this backend draws it at rest: its size after shrink-to-fit and its ink.
  sdl::TextInk InspectText(const DrawCmd& cmd) { return text_->Inspect(cmd); }

 private:
  explicit SdlBackend(Log& log) : log_(&log) {}
  void Draw(const DrawList& list, const sdl::Damage& damage = sdl::Damage{true, {}});
  std::size_t FirstDrawn(const DrawList& list) const;  // the last stage-filling opaque cover, or 0
  void DrawCommand(const DrawCmd& cmd, std::size_t index);
  bool SurfaceKept();  // the window surface still holds the last presented frame
  void DrawBands(Color c, const SDL_Rect& stage, Vec2i screen);
  SDL_Surface* DirectTarget();
  void DrawMesh(const DrawCmd& cmd);

  Log* log_;
  AppInfo app_;
  SdlOptions options_;
  // Declared in start-up order: destroyed in reverse, so nothing outlives what it needs.
  std::optional<sdl::SubsystemGuard> video_;
  sdl::WindowPtr window_;
  sdl::RendererPtr renderer_;
  std::unique_ptr<sdl::ShapePainter> shapes_;
  std::unique_ptr<sdl::TextPainter> text_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<EspeakSpeech> speech_;  // plays through audio_
  std::optional<sdl::SubsystemGuard> haptics_;
  sdl::HapticPtr haptic_;
  bool hapticTried_ = false;
  UrlOpener opener_;
  DrawList last_;              // kept for screenshots and to find what changed
  std::size_t lastFirst_ = 0;  // last_'s first drawn command
  sdl::Damage lastDamage_;     // what the last present redrew
  bool wholeDue_ = true;
  SDL_Surface* keptSurface_ = nullptr;  // the window surface the last present drew into
  Vec2i keptSize_;
  int regionPresents_ = 0;
  std::int64_t pixelsPresented_ = 0;
  std::vector<SDL_Rect> opaque_;         // this frame's opaque fills, in drawing order
  std::vector<std::size_t> opaqueFrom_;  // per command + 1: where the later commands' fills start
  int presents_ = 0;
};

}  // namespace nb
