/*
 * Boots the game on the harness's own null backend, runs one frame and then lets a test act and
 * look. Actions go through driver_, while the queries read the driver, the runtime, the backend's
 * records or the EnumManager instance. Start and end depend on order: the folder is settled before
 * the boot that uses it, and is removed only after the runtime has written its last preferences
 * there.
 */
#include "support/game_harness.hpp"

#include <cstdlib>
#include <filesystem>

#include "app/boot.hpp"
#include "history/history_store.hpp"
#include "keeping/history_keeper.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/canvas.hpp"

namespace test {

std::string MakeTempFolder() {
  // mkdtemp writes the final name over the six X in place, so the path has to be in a writable
  // string; if that fails, the caller gets an empty path.
  std::string templ = (std::filesystem::temp_directory_path() / "numbloom-test-XXXXXX").string();
  if (!::mkdtemp(templ.data())) return {};
  return templ;
}

void RemoveFolder(const std::string& path) {
  // The error_code overload reports failure without throwing, which matters because destructors
  // call this function.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
  folder_ = options_.folder;
  if (folder_.empty()) {
    folder_ = MakeTempFolder();
    // Only a folder made here is removed at the end; one passed in stays for the next harness of a
    // restart test.
    ownsFolder_ = true;
  }
  app::BootOptions boot;
  boot.seed = options_.seed;
  boot.dataFolder = folder_;
  // PrefsPath() joins folder_ and options_.prefsFile, so both must be set by now.
  boot.prefsPath = PrefsPath();
  boot.ads = options_.ads;
  boot.pushToken = options_.pushToken;
  boot.firstScene = options_.splash ? "Splash" : "Home";
  boot.echoLog = false;
  boot.kiosk = options_.kiosk;
  boot.systemLanguage = options_.systemLanguage;
  runtime_ = app::Boot(backend_, boot);
  if (options_.keepHistory) {
    keeper_ = std::make_unique<keeping::HistoryKeeper>(runtime_->log, keeping::HistoryPathFor(PrefsPath()),
                                                       history::OpenHistoryStore);
    keeper_->Attach(*runtime_);
  }
  driver_ = std::make_unique<nb::Driver>(*runtime_);
  // Set after the boot but before the first frame, so code run by a frame sees the chosen
  // platform.
  runtime_->device.platform = options_.platform;
  driver_->Frames(1);  // the first frame: registrations, push subscription
}

GameHarness::~GameHarness() {
  // The explicit resets matter because members would otherwise be destroyed after this body, and
  // the runtime would save its preferences once RemoveFolder had already run. The driver works on
  // the runtime, so it goes first.
  driver_.reset();
  runtime_.reset();  // saves the preferences
  keeper_.reset();
  if (ownsFolder_) RemoveFolder(folder_);
}

bool GameHarness::Tap(const std::string& name) { return driver_->Tap(name); }
void GameHarness::Back() { driver_->Back(); }
void GameHarness::Key(nb::Key key, unsigned modifiers) { driver_->Key(key, modifiers); }
void GameHarness::Advance(double seconds) { driver_->Advance(seconds); }
void GameHarness::Frames(int n) { driver_->Frames(n); }

EnumManager::Panel GameHarness::PanelValue() const {
  // With no manager alive this reads as HomePanel, so Panel() still has a name to give.
  return EnumManager::Instance ? EnumManager::Instance->Panel_Status : EnumManager::HomePanel;
}

std::string GameHarness::Panel() const { return std::string(EnumManager::PanelName(PanelValue())); }

bool GameHarness::Visible(const std::string& name) const { return driver_->Visible(name); }

std::string GameHarness::TextOf(const std::string& name) const { return driver_->Text(name); }

std::vector<std::string> GameHarness::Sounds() {
  std::vector<std::string> out;
  for (const nb::SoundEvent& e : runtime_->SoundsAfter(soundsSeen_)) {
    if (e.source == "ClickSource") out.push_back(e.clip);
    // Moves on for skipped sources too. If event 4 is from ClickSource and event 5 is not, the
    // call returns one clip and the next call starts after 5.
    soundsSeen_ = e.sequence;
  }
  return out;
}

bool GameHarness::MusicPlaying() const {
  nb::GameObject* source = runtime_->Find("MusicSource");
  auto* audio = source ? source->GetComponent<nb::AudioSource>() : nullptr;
  return audio && audio->isPlaying();
}

int GameHarness::Vibrations() const { return int(backend_.vibrations.size()); }

int GameHarness::AdsShown() const { return runtime_->Service<nb::Ads>()->Shown(); }

// Numbers come back as text, such as "0" for Sound switched off, and a stored empty string looks
// the same as an absent key.
std::string GameHarness::Pref(const std::string& key) const { return runtime_->prefs.Describe(key).value_or(""); }

float GameHarness::MainCanvasMatch() const {
  nb::GameObject* canvas = runtime_->Find("Canvas");
  auto* scaler = canvas ? canvas->GetComponent<nb::CanvasScaler>() : nullptr;
  // -1 tells that the canvas or its scaler was not found.
  return scaler ? scaler->matchWidthOrHeight : -1;
}

bool GameHarness::LogContains(const std::string& fragment) const { return runtime_->log.Contains(fragment); }

}  // namespace test
