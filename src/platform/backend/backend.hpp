// The one contract between the runtime and a backend (sdl, null, later web). A backend owns the
// window or its stand-in, presents draw lists, plays audio channels, reads aloud and offers device services.
// Anything a backend cannot do logs a warning and carries on; it never fails the game.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sound_recipe.hpp"
#include "platform/base/draw_list.hpp"
#include "platform/base/math.hpp"

namespace nb {

// Audio as channels: channel 0.. are the app's audio sources. Clips are named: the app registers
// each one (a recipe or samples) before it plays it, and the backend makes the sound (the sdl
// backend synthesises recipes on a worker). Playing a name nobody registered plays nothing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A clip registered again under a name it already has replaces the earlier one.
  virtual void RegisterClips(std::vector<NamedClip> clips) = 0;
  void RegisterClip(std::string name, ClipRecipe recipe) {
    std::vector<NamedClip> one;
    one.push_back({std::move(name), std::move(recipe)});
    RegisterClips(std::move(one));
  }
  virtual void Play(int channel, const std::string& clip, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
};

// One thing to say aloud: the words and the language to say them in ("en", "fr", "de", ...).
struct Utterance {
  std::string text;
  std::string language;
  bool operator==(const Utterance&) const = default;
};

// Read-aloud. Say replaces whatever is being said (or waits its turn) with these utterances,
// spoken one after the other; Stop silences it. Neither ever waits for a voice: a backend
// synthesises elsewhere, and one with no voice logs why once and stays silent. The language is
// the one the game reads in; the game sets it in one place and each Say carries it along.
class SpeechDevice {
 public:
  virtual ~SpeechDevice() = default;
  virtual void Say(std::vector<Utterance> utterances) = 0;
  virtual void Stop() = 0;
  virtual bool IsSpeaking() const = 0;
  void SetLanguage(std::string code) { language_ = std::move(code); }
  const std::string& Language() const { return language_; }  // "en" until set

 private:
  std::string language_ = "en";
};

// A backend without speech: nothing is ever said.
class SilentSpeech final : public SpeechDevice {
 public:
  void Say(std::vector<Utterance>) override {}
  void Stop() override {}
  bool IsSpeaking() const override { return false; }
};

// What became of an address handed to the system: a program took it, the system's opener ran
// but nothing handles that kind of address (a store scheme on a desktop), or there is no opener.
enum class LinkResult { Opened, NotHandled, NoOpener };

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Vec2i ScreenSize() const = 0;            // drawable size in pixels
  virtual void Present(const DrawList& list) = 0;  // draw one frame
  // The next Present redraws every pixel, not only what changed since the last one (a new
  // scene, an exposed window); a backend that always redraws everything ignores it.
  virtual void RedrawWhole() {}
  // A new scene replaced the old one: what was cached for drawing the old one may go.
  virtual void SceneChanged() {}
  virtual AudioDevice& Audio() = 0;
  virtual void Vibrate(int milliseconds) = 0;
  virtual void SetScreenSleepTimeout(int timeout) = 0;         // -1: never sleep
  virtual LinkResult OpenURL(const std::string& url) = 0;      // never through a shell
  virtual bool SetClipboardText(const std::string& text) = 0;  // false: no clipboard here
  // A system share sheet (a phone's browser has one): what is shared through it leaves the game,
  // so the app asks a grown-up first. Without one, sharing puts the text on the clipboard.
  virtual bool HasShareSheet() const { return false; }
  virtual bool OpenShareSheet(const std::string& /*subject*/, const std::string& /*text*/) { return false; }
  // Hands a file to the person at the device where the system's way is a download (a browser),
  // so it lands among their own files and not in the game's storage. False where there is none:
  // the desktop writes files beside the settings instead.
  virtual bool OfferDownload(const std::string& /*fileName*/, const std::string& /*text*/) { return false; }
  virtual SpeechDevice& Speech() { return silent_; }
  // Saves the last presented frame as PNG; false (with a log line) when the backend cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  virtual std::string Name() const = 0;

 private:
  SilentSpeech silent_;
};

}  // namespace nb
