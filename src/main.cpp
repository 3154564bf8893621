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
#include "automation/script.hpp"
#include "game/app_info.hpp"
#include "game/enum_manager.hpp"
#include "platform/backend/sdl/main_loop.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/services/ads.hpp"
#include "settings/audio_manager.hpp"
#include "utilities/path_finding/demo_scene.hpp"

namespace {

struct Options {
  bool offscreen = false, control = false, firstFrameOnly = false;
  std::string script, shots, prefs, demo;
  std::optional<std::uint32_t> seed;
  nb::AdsMode ads = nb::AdsMode::House;
  nb::Vec2i size{540, 960};
};

// A value the command line got wrong: the message is the whole diagnostic.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int Fail(const std::string& why, int code = 2) {
  std::fprintf(stderr, "numbloom: %s\n", why.c_str());
  return code;
}

// Digits only on either side of the x; from_chars refuses what does not fit an int.
bool ParseSide(std::string_view digits, int& out) {
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return false;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return ec == std::errc() && end == digits.data() + digits.size();
}

bool ParseSize(const std::string& s, nb::Vec2i& out) {
  const size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  const std::string_view all(s);
  int w = 0, h = 0;
  if (!ParseSide(all.substr(0, x), w) || !ParseSide(all.substr(x + 1), h)) return false;
  if (w < 120 || h < 120 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

// A path the game reads must be a regular file: a folder, device or FIFO could block or never
// end. A missing file is fine only where `mayBeMissing` (the preferences are made on first run).
std::optional<std::string> NotARegularFile(const std::string& path, bool mayBeMissing) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT && mayBeMissing) return std::nullopt;
    return std::string(std::strerror(errno));
  }
  if (S_ISDIR(st.st_mode)) return std::string("it is a folder");
  if (!S_ISREG(st.st_mode)) return std::string("it is not a regular file");
  return std::nullopt;
}

std::string NonEmpty(const std::string& option, const std::string& v) {
  if (v.empty()) throw BadValue(option + " needs a file name, not an empty one");
  return v;
}

std::uint32_t ParseSeed(const std::string& v) {
  char* end = nullptr;
  errno = 0;
  const unsigned long n = std::strtoul(v.c_str(), &end, 10);
  if (v.empty() || v[0] == '-' || *end || errno || n > 0xFFFFFFFFul)
    throw BadValue("--seed needs a whole number, not " + v);
  return std::uint32_t(n);
}

// Returns an exit code when the command line is finished with (help, version, an error).
std::optional<int> Parse(int argc, char** argv, Options& o) {
  CLI::App cli("numbloom: an arithmetic game for children; scripted and controlled runs for tests", "numbloom");
  cli.allow_extras();  // reported below in our own words
  cli.set_version_flag("--version", "numbloom 0.1");
  cli.add_flag("--offscreen", o.offscreen, "render without a display (software, for shots and tests)");
  cli.add_option_function<std::string>(
         "--script", [&o](const std::string& v) { o.script = NonEmpty("--script", v); },
         "play the commands in FILE, then exit (non-zero on a failure)")
      ->option_text("FILE");
  cli.add_option("--shots", o.shots, "where \"shot NAME\" saves NAME.png (with --script or --control)")
      ->option_text("DIR");
  cli.add_flag("--control", o.control, "read commands from standard input, one reply line each");
  cli.add_option_function<std::string>(
         "--seed", [&o](const std::string& v) { o.seed = ParseSeed(v); },
         "seed the random engine (same seed, same questions)")
      ->option_text("N");
  cli.add_option_function<std::string>(
         "--prefs", [&o](const std::string& v) { o.prefs = NonEmpty("--prefs", v); },
         "preferences file (default: the user's data folder)")
      ->option_text("FILE");
  cli.add_option_function<std::string>(
         "--ads",
         [&o](const std::string& v) {
           auto m = nb::AdsModeFromName(v);
           if (!m) throw BadValue("--ads is house, off or fail, not " + v);
           o.ads = *m;
         },
         "the interstitial provider (default house)")
      ->option_text("house|off|fail");
  cli.add_option_function<std::string>(
         "--size",
         [&o](const std::string& v) {
           if (!ParseSize(v, o.size)) throw BadValue("--size needs WIDTHxHEIGHT, e.g. 540x960, not " + v);
         },
         "window size in pixels (default 540x960)")
      ->option_text("WxH");
  cli.add_option_function<std::string>(
         "--demo",
         [&o](const std::string& v) {
           if (v != "pathfinding") throw BadValue("unknown demo " + v + " (there is: pathfinding)");
           o.demo = v;
         },
         "the path-finding demo of the utility library")
      ->option_text("pathfinding");
  cli.add_flag("--exit-after-first-frame", o.firstFrameOnly, "draw the first frame and exit (start-up benchmark)");
  bool scriptHelp = false;
  cli.add_flag("--help-script", scriptHelp, "the commands of --script and --control");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return Fail(std::string(e.what()) + " (see --help)");
  } catch (const BadValue& e) {
    return Fail(e.what());
  }
  if (!cli.remaining().empty()) return Fail("unknown option " + cli.remaining().front() + " (see --help)");
  if (scriptHelp) {
    std::fputs(("commands of --script FILE and --control, one reply line each (ok ... | error ...):\n" +
                automation::ScriptSession::Usage())
                   .c_str(),
               stdout);
    return 0;
  }
  if (!o.script.empty() && o.control) return Fail("--script and --control do not go together");
  if (!o.shots.empty() && o.script.empty() && !o.control) return Fail("--shots needs --script or --control");
  if (!o.prefs.empty())
    if (auto why = NotARegularFile(o.prefs, true)) return Fail("cannot use " + o.prefs + " for preferences: " + *why);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (auto code = Parse(argc, argv, opt)) return *code;

  std::ifstream script;
  if (!opt.script.empty()) {
    if (auto why = NotARegularFile(opt.script, false)) return Fail("cannot read script " + opt.script + ": " + *why);
    script.open(opt.script);
    if (!script) return Fail("cannot read script " + opt.script + ": " + std::strerror(errno));
  }
  if (!opt.shots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opt.shots, ec);
    if (ec || access(opt.shots.c_str(), W_OK) != 0) return Fail("cannot write to the shots folder " + opt.shots);
  }

  nb::SdlOptions so;
  so.app = game::AppDescription();
  so.offscreen = opt.offscreen;
  so.windowSize = opt.size;
  // Another reading font for the lessons, e.g. a larger-x-height one; also how tests check the
  // missing-font message.
  if (const char* font = std::getenv("NUMBLOOM_FONT"); font && *font) so.app.fonts.regular.path = font;
  nb::Log bootLog;
  bootLog.SetTag(so.app.logTag);
  auto backend = nb::SdlBackend::Create(so, bootLog);
  if (!backend) return 1;  // Create said why

  app::BootOptions boot;
  boot.seed = opt.seed ? *opt.seed : std::random_device{}();
  boot.attach = [&backend](nb::Runtime& rt) { backend->SetLog(rt.log); };
  boot.dataFolder = backend->DataFolder();
  boot.prefsPath = opt.prefs;
  boot.ads = opt.ads;
  if (opt.demo == "pathfinding") {
    boot.extraScenes.push_back(
        {"PathfindingDemo", Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding::BuildPathfindingDemo});
    boot.firstScene = "PathfindingDemo";
  }
  const std::unique_ptr<nb::Runtime> runtime = app::Boot(*backend, boot);
  nb::Runtime& rt = *runtime;

  if (opt.firstFrameOnly) {
    rt.Tick(0);
    return 0;
  }
  if (!opt.script.empty() || opt.control) {
    automation::GameQueries q;
    q.panel = [] {
      return EnumManager::Instance ? std::string(EnumManager::PanelName(EnumManager::Instance->Panel_Status))
                                   : std::string();
    };
    q.musicPlaying = [] {
      return AudioManager::Instance && AudioManager::Instance->Music_Source &&
             AudioManager::Instance->Music_Source->isPlaying();
    };
    q.effectSource = [] {
      return AudioManager::Instance && AudioManager::Instance->Click_Source
                 ? AudioManager::Instance->Click_Source->gameObject().name
                 : std::string();
    };
    q.adsShown = [&rt] { return rt.Service<nb::Ads>() ? rt.Service<nb::Ads>()->Shown() : 0; };
    automation::ScriptSession session(rt, q, opt.shots);
    rt.Tick(0);
    const int code =
        opt.control ? session.RunControl(std::cin, std::cout) : session.RunScript(script, std::cout, std::cerr);
    rt.prefs.Flush();
    return code;
  }
  const int code = nb::RunInteractive(rt, *backend);
  rt.prefs.Flush();
  return code;
}
