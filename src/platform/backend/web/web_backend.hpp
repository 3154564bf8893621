// The game in a browser: draw lists painted on a Canvas 2D (the game's fonts as web fonts, emoji
// from the device), WebAudio, speechSynthesis for read-aloud, and the browser's services for vibration, keeping the
// screen on, links (window.open), the clipboard and the share sheet. The page's side is web_library.js.
#pragma once
#include <string>

#include "platform/backend/backend.hpp"
#include "platform/backend/web/web_audio.hpp"
#include "platform/backend/web/web_speech.hpp"
#include "platform/base/log.hpp"

namespace nb {

class WebBackend : public Backend {
 public:
  explicit WebBackend(Log& log) : log_(&log), speech_(log) {}
  Vec2i ScreenSize() const override;
  void Present(const DrawList& list) override;
  WebAudio& Audio() override { return audio_; }
  SpeechDevice& Speech() override { return speech_; }
  void Vibrate(int milliseconds) override;
  void SetScreenSleepTimeout(int timeout) override;
  // Web addresses open in a new tab; a store's own scheme means nothing to a browser, so the
  // caller's web address is used instead.
  LinkResult OpenURL(const std::string& url) override;
  bool SetClipboardText(const std::string& text) override;
  bool HasShareSheet() const override;
  bool OpenShareSheet(const std::string& subject, const std::string& text) override;
  bool OfferDownload(const std::string& fileName, const std::string& text) override;
  // Keeps the canvas as a PNG for the page's scripts (window.numbloom.shots), by path.
  bool SaveScreenshot(const std::string& path) override;
  std::string Name() const override { return "web"; }

  void SetLog(Log& log) {
    log_ = &log;
    speech_.SetLog(log);
  }
  int Presents() const { return presents_; }

 private:
  Log* log_;
  WebAudio audio_;
  WebSpeech speech_;
  int presents_ = 0;
};

}  // namespace nb
