// Start-up in one place: main, the test harness and the benchmarks all boot the game here, so
// they run the same game. Given a backend, Boot makes the runtime, names the app to the
// platform (log tag, store identifier), seeds the random engine, opens the list of children and
// the settings of the child who plays now (a profiles::ProfileRegistry service), adds the
// services (ads with the house-ad screen, push, share), registers the game's sounds and scenes
// and loads the first scene.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads.hpp"

namespace app {

struct BootOptions {
  std::uint32_t seed = 1;
  std::string dataFolder;  // the user's data folder; "" when there is none
  std::string prefsPath;   // "": <dataFolder>/prefs.json (nothing kept without a folder)
  nb::AdsMode ads = nb::AdsMode::House;
  std::string pushToken;  // "": a fresh one from the system's random source
  std::string firstScene = "Splash";
  bool kiosk = false;                 // nothing leaves the game: no quitting from the exit dialog, no store, no share
  bool echoLog = true;                // false: keep log lines, print nothing
  std::string systemLanguage = "en";  // the language the system asks for (main reads the locale)
  std::string language;               // "": the stored choice, else the system's; a code forces it
  std::vector<std::pair<std::string, nb::SceneBuilder>> extraScenes;  // e.g. the library's demo
  std::function<void(nb::Runtime&)> attach;    // runs as soon as the runtime exists (a backend takes its log)
  std::vector<nb::PrefRule> backendPrefRules;  // values the backend keeps in the settings (the window's)
};

std::unique_ptr<nb::Runtime> Boot(nb::Backend& backend, const BootOptions& options);

// What the game ever writes under each preference key (the rules Boot gives the store); the
// settings fuzzer opens files with the same rules.
std::vector<nb::PrefRule> GameValueRules();

}  // namespace app
