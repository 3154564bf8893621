// numbloom: the game, its scripted and controlled runs, and the library's demo.
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "app/boot.hpp"
#include "app/game_queries.hpp"
#include "automation/script.hpp"
#include "cli/command_line.hpp"
#include "game/app_info.hpp"
#include "history/history_store.hpp"
#include "keeping/history_keeper.hpp"
#include "languages/languages.hpp"
#include "platform/backend/sdl/main_loop.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/backend/sdl/window_placement.hpp"
#include "utilities/path_finding/demo_scene.hpp"

namespace {

// Gives the exit code for a bad script or shots folder, 2, which differs from the 1 returned when
// the backend cannot be created.
int Fail(const std::string& why) {
  std::fprintf(stderr, "numbloom: %s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  cli::Options opt;
  if (auto code = cli::Parse(argc, argv, opt, std::cout, std::cerr)) return *code;

  std::ifstream script;
  if (!opt.script.empty()) {
    // Checked before opening, because on Linux an ifstream can open a directory and fail only at
    // the first read.
    if (auto why = cli::NotARegularFile(opt.script, false))
      return Fail("cannot read script " + opt.script + ": " + *why);
    script.open(opt.script);
    if (!script) return Fail("cannot read script " + opt.script + ": " + std::strerror(errno));
  }
  if (!opt.shots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opt.shots, ec);
    // An existing folder is no error to create_directories, so access is what catches one that
    // cannot be written to.
    if (ec || access(opt.shots.c_str(), W_OK) != 0) return Fail("cannot write to the shots folder " + opt.shots);
  }

  nb::SdlOptions so;
  so.app = game::AppDescription();
  so.offscreen = opt.offscreen;
  so.windowSize = opt.size;
  so.sizeGiven = opt.sizeGiven;
  so.fullRedraw = opt.fullRedraw;
  so.fullscreen = opt.fullscreen || opt.kiosk;  // a kiosk fills the screen
  // Another reading font for the lessons, e.g. a larger-x-height one; also how tests check the
  // missing-font message.
  if (const char* font = std::getenv("NUMBLOOM_FONT"); font && *font) so.app.fonts.regular.path = font;
  // Serves only until there is a runtime: the attach step below hands the backend the runtime's
  // own log, with the same verbosity.
  nb::Log bootLog;
  bootLog.SetTag(so.app.logTag);
  bootLog.SetVerbose(opt.verbose);
  auto backend = nb::SdlBackend::Create(so, bootLog);
  if (!backend) return 1;  // Create said why

  app::BootOptions boot;
  // The test is whether a seed was given, not its value, so a seed of 0 is used as it stands.
  boot.seed = opt.seed ? *opt.seed : std::random_device{}();
  boot.attach = [&backend, &opt](nb::Runtime& rt) {
    rt.log.SetVerbose(opt.verbose);
    backend->SetLog(rt.log);
  };
  boot.dataFolder = backend->DataFolder();
  boot.prefsPath = opt.prefs;
  boot.ads = opt.ads;
  boot.backendPrefRules = nb::WindowPrefRules();
  boot.kiosk = opt.kiosk;
  boot.systemLanguage = std::string(languages::LanguageOfLocale(languages::SystemLocaleName()));
  boot.language = opt.language;
  if (opt.demo == "pathfinding") {
    boot.extraScenes.push_back(
        {"PathfindingDemo", Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding::BuildPathfindingDemo});
    boot.firstScene = "PathfindingDemo";
  }
  // Declared after backend and boot, so it is destroyed before them; the attach lambda's
  // references to backend and opt stay valid for as long as the runtime lives.
  const std::unique_ptr<nb::Runtime> runtime = app::Boot(*backend, boot);
  nb::Runtime& rt = *runtime;
  // Finished games are kept in a history beside the settings; the keeper lives until main
  // returns, after the last frame that could finish a game.
  keeping::HistoryKeeper keeper(rt.log, keeping::HistoryPathFor(rt.prefs.Path()), history::OpenHistoryStore);
  keeper.Attach(rt);
  if (opt.sampleHistory) keeper.SeedEmpty("mastery", std::int64_t(std::time(nullptr)));
  // Needs the settings that Boot has loaded, and comes before the first tick in each of the runs
  // below.
  backend->PlaceWindow(rt.prefs);  // on a display: sized for it and from the settings, then shown

  if (opt.firstFrameOnly) {
    rt.Tick(0);
    return 0;
  }
  if (!opt.script.empty() || opt.control) {
    automation::GameQueries queries = app::GameQueriesOf(rt);
    // Holding keeper by reference is sound because the session that owns these queries ends with
    // this block, while keeper lasts until main returns.
    queries.seedHistory = [&keeper](const std::string& sample, std::string& result) {
      return keeper.SeedNow(sample, result);
    };
    automation::ScriptSession session(rt, std::move(queries), opt.shots);
    // One tick before any command is read, so a script starts on a scene that has already had its
    // first frame.
    rt.Tick(0);
    // Control wins when both are given: commands then come from standard input and the opened
    // script is not read.
    const int code =
        opt.control ? session.RunControl(std::cin, std::cout) : session.RunScript(script, std::cout, std::cerr);
    // The exit code is held in a variable so that settings changed during the run are written out
    // before main returns, whatever the session's result.
    rt.prefs.Flush();
    return code;
  }
  const int code = nb::RunInteractive(rt, *backend, opt.frameLog);
  rt.prefs.Flush();
  return code;
}
