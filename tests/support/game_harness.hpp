// The real "Home" scene on the null backend, driven the way a child plays: taps through hit
// testing, the back key, a manual clock. Seeded random, preferences in a temporary folder.
//
// Only one harness may be alive at a time: the managers' Instance fields are class-wide.
// For a restart, let the first harness go out of scope and open a second on its folder.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "game/enum_manager.hpp"
#include "platform/backend/null/null_backend.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/push.hpp"

namespace keeping {
class HistoryKeeper;
}
namespace test {

struct HarnessOptions {
  std::string folder;  // data folder to reuse (restart tests); empty: a fresh temp one
  std::string prefsFile = "prefs.json";
  nb::AdsMode ads = nb::AdsMode::Off;  // most tests want no ad in the way
  std::uint32_t seed = 1;
  bool splash = false;  // start on the splash scene instead of "Home"
  std::string pushToken = "tok-0123456789-secret";
  bool kiosk = false;
  // The tests' system asks for English whatever the machine's LANG; a test may ask for another.
  std::string systemLanguage = "en";
  std::string platform = "LinuxPlayer";  // what the device reports from the first frame on
  bool keepHistory = false;              // finished games go to a history store in the folder, as on the desktop
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Actions. Tap and Back run the frames they need; a failed tap records why (see Why()).
  bool Tap(const std::string& nameOrPath);
  void Back();
  // A key as the backend queues it: down with its modifiers, up a frame later.
  void Key(nb::Key key, unsigned modifiers = nb::kNoModifier);
  void Advance(double seconds);
  void Frames(int n);

  // Queries
  EnumManager::Panel PanelValue() const;
  std::string Panel() const;  // the Panel value's name
  bool Visible(const std::string& nameOrPath) const;
  std::string TextOf(const std::string& nameOrPath) const;
  std::vector<std::string> Sounds();  // effect clips started since the last call
  bool MusicPlaying() const;
  int Vibrations() const;
  int AdsShown() const;
  std::string Pref(const std::string& key) const;  // "" when absent
  float MainCanvasMatch() const;
  bool LogContains(const std::string& fragment) const;
  const std::string& Why() const { return driver_->Why(); }

  nb::Runtime& runtime() { return *runtime_; }
  nb::NullBackend& backend() { return backend_; }
  nb::Driver& driver() { return *driver_; }
  nb::Ads& ads() { return *runtime_->Service<nb::Ads>(); }
  nb::Push& push() { return *runtime_->Service<nb::Push>(); }
  const std::string& Folder() const { return folder_; }
  std::string PrefsPath() const { return folder_ + "/" + options_.prefsFile; }

 private:
  HarnessOptions options_;
  std::string folder_;
  bool ownsFolder_ = false;
  nb::NullBackend backend_;
  std::unique_ptr<keeping::HistoryKeeper> keeper_;  // outlives the runtime's frames
  std::unique_ptr<nb::Runtime> runtime_;
  std::unique_ptr<nb::Driver> driver_;
  std::uint64_t soundsSeen_ = 0;  // sequence number of the last sound read
};

// A fresh empty folder under the system temp folder; removed by RemoveFolder.
std::string MakeTempFolder();
void RemoveFolder(const std::string& path);

// A data folder that outlives several harnesses (a restart) and is removed at the end.
class TempFolder {
 public:
  TempFolder() : path_(MakeTempFolder()) {}
  ~TempFolder() { RemoveFolder(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  HarnessOptions Options() const {
    HarnessOptions o;
    o.folder = path_;
    return o;
  }

 private:
  std::string path_;
};

}  // namespace test
