// The null backend: no window, no sound card. It keeps the last draw list, records every channel
// play/stop, utterance, vibration, URL, clipboard text and sleep setting, so tests can ask what a child would have seen
// and heard. Screen size is fixed by the caller (default 1080 x 1920, the reference layout).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"

namespace nb {

class NullAudio : public AudioDevice {
 public:
  void RegisterClips(std::vector<NamedClip> clips) override;
  const std::vector<std::string>& Registered() const { return registered_; }  // in order, once each
  void Play(int channel, const std::string& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  std::string Playing(int channel) const;  // clip name or ""

 private:
  struct Channel {
    std::string clip;
    bool loop = false;
    bool playing = false;
  };
  std::map<int, Channel> channels_;
  std::vector<std::string> registered_;
};

// Keeps every utterance asked for, so a test can check what was read aloud and in which
// language. Having no clock, what it is saying goes on until Stop or the next Say.
class RecordingSpeech : public SpeechDevice {
 public:
  void Say(std::vector<Utterance> utterances) override;
  void Stop() override;
  bool IsSpeaking() const override { return !current_.empty(); }
  const std::vector<Utterance>& Said() const { return said_; }        // every one asked for, in order
  const std::vector<Utterance>& Current() const { return current_; }  // the ones being said now
  int Stops() const { return stops_; }                                // Stop calls that cut something off
  void Forget() { said_.clear(); }

 private:
  std::vector<Utterance> said_, current_;
  int stops_ = 0;
};

class NullBackend : public Backend {
 public:
  explicit NullBackend(Vec2i screen = {1080, 1920}) : screen_(screen) {}
  Vec2i ScreenSize() const override { return screen_; }
  void SetScreenSize(Vec2i s) { screen_ = s; }
  void Present(const DrawList& list) override {
    last_ = list;
    ++presents_;
  }
  AudioDevice& Audio() override { return audio_; }
  void Vibrate(int ms) override { vibrations.push_back(ms); }
  void SetScreenSleepTimeout(int t) override { sleepTimeout = t; }
  LinkResult OpenURL(const std::string& url) override;
  bool SetClipboardText(const std::string& text) override;
  bool OfferDownload(const std::string& fileName, const std::string& text) override {
    if (!hasDownloads) return false;
    downloads.push_back({fileName, text});
    return true;
  }
  SpeechDevice& Speech() override { return speech_; }
  bool SaveScreenshot(const std::string&) override { return false; }
  std::string Name() const override { return "null"; }

  const DrawList& LastPresented() const { return last_; }
  int Presents() const { return presents_; }
  NullAudio& Recorder() { return audio_; }
  RecordingSpeech& SpeechRecorder() { return speech_; }
  std::vector<int> vibrations;
  std::vector<std::string> urls;  // every address handed to the opener, in order
  // A test shapes the system: no opener at all, or addresses it has no handler for.
  bool hasOpener = true;
  std::vector<std::string> unhandledPrefixes;  // e.g. "market://"
  bool hasClipboard = true;
  std::string clipboard;
  int clipboardWrites = 0;
  int sleepTimeout = -2;
  // A browser's downloads: off by default, as on the desktop.
  bool hasDownloads = false;
  struct Download {
    std::string fileName, text;
  };
  std::vector<Download> downloads;

 private:
  Vec2i screen_;
  DrawList last_;
  int presents_ = 0;
  NullAudio audio_;
  RecordingSpeech speech_;
};

}  // namespace nb
