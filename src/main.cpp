// numbloom: the game, its scripted and controlled runs, and the library's demo.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "app/enum_manager.hpp"
#include "app/scenes.hpp"
#include "cli/script.hpp"
#include "platform/backend/sdl/data_folder.hpp"
#include "platform/backend/sdl/main_loop.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/push.hpp"
#include "platform/services/share.hpp"
#include "settings/audio_manager.hpp"
#include "utilities/path_finding/demo_scene.hpp"

namespace {

constexpr const char* kUsage =
    "usage: numbloom [options]\n"
    "  --offscreen              render without a display (software, for shots and tests)\n"
    "  --script FILE            play the commands in FILE, then exit (non-zero on a failure)\n"
    "  --shots DIR              where \"shot NAME\" saves NAME.png (with --script or --control)\n"
    "  --control                read commands from standard input, one reply line each\n"
    "  --seed N                 seed the random engine (same seed, same questions)\n"
    "  --prefs FILE             preferences file (default: the user's data folder)\n"
    "  --ads house|off|fail     the interstitial provider (default house)\n"
    "  --size WxH               window size in pixels (default 540x960)\n"
    "  --demo pathfinding       the path-finding demo of the utility library\n"
    "  --exit-after-first-frame draw the first frame and exit (start-up benchmark)\n"
    "  --version, --help\n";

struct Options {
  bool offscreen = false, control = false, firstFrameOnly = false;
  std::string script, shots, prefs, demo;
  std::optional<std::uint32_t> seed;
  nb::AdsMode ads = nb::AdsMode::House;
  nb::Vec2i size{540, 960};
};

int Fail(const std::string& why, int code = 2) {
  std::fprintf(stderr, "numbloom: %s\n", why.c_str());
  return code;
}

bool ParseSize(const std::string& s, nb::Vec2i& out) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 120 || h < 120 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

// Returns an exit code when the command line is finished with (help, version, an error).
std::optional<int> Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::puts("numbloom 0.1");
      return 0;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--control") {
      o.control = true;
    } else if (a == "--exit-after-first-frame") {
      o.firstFrameOnly = true;
    } else if (a == "--script" || a == "--shots" || a == "--prefs" || a == "--demo" || a == "--seed" ||
               a == "--ads" || a == "--size") {
      if (!value(v)) return Fail(a + " needs a value (see --help)");
      if (a == "--script") o.script = v;
      else if (a == "--shots") o.shots = v;
      else if (a == "--prefs") o.prefs = v;
      else if (a == "--demo") {
        if (v != "pathfinding") return Fail("unknown demo " + v + " (there is: pathfinding)");
        o.demo = v;
      } else if (a == "--seed") {
        char* end = nullptr;
        errno = 0;
        const unsigned long n = std::strtoul(v.c_str(), &end, 10);
        if (v.empty() || *end || errno || n > 0xFFFFFFFFul) return Fail("--seed needs a whole number, not " + v);
        o.seed = std::uint32_t(n);
      } else if (a == "--ads") {
        auto m = nb::AdsModeFromName(v);
        if (!m) return Fail("--ads is house, off or fail, not " + v);
        o.ads = *m;
      } else if (!ParseSize(v, o.size)) {
        return Fail("--size needs WIDTHxHEIGHT, e.g. 540x960, not " + v);
      }
    } else {
      return Fail("unknown option " + a + " (see --help)");
    }
  }
  if (!o.script.empty() && o.control) return Fail("--script and --control do not go together");
  if (!o.shots.empty() && o.script.empty() && !o.control) return Fail("--shots needs --script or --control");
  return std::nullopt;
}

// A registration token for this install; it stays in memory and never reaches the log.
std::string NewPushToken(std::uint32_t seed) {
  std::mt19937 g(seed ^ 0x9e3779b9u);
  const char* hex = "0123456789abcdef";
  std::string t;
  for (int i = 0; i < 64; ++i) t += hex[g() % 16];
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (auto code = Parse(argc, argv, opt)) return *code;

  std::ifstream script;
  if (!opt.script.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(opt.script, ec)) return Fail("cannot read script " + opt.script + ": it is a folder");
    script.open(opt.script);
    if (!script) return Fail("cannot read script " + opt.script + ": " + std::strerror(errno));
  }
  if (!opt.shots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opt.shots, ec);
    if (ec || access(opt.shots.c_str(), W_OK) != 0) return Fail("cannot write to the shots folder " + opt.shots);
  }

  nb::Log bootLog;
  bootLog.SetTag("numbloom");
  nb::SdlOptions so;
  so.offscreen = opt.offscreen;
  so.windowSize = opt.size;
  // Another reading font for the lessons, e.g. a larger-x-height one; also how tests check the
  // missing-font message.
  if (const char* font = std::getenv("NUMBLOOM_FONT"); font && *font) so.fonts.regular = font;
  auto backend = nb::SdlBackend::Create(so, bootLog);
  if (!backend) return 1;  // Create said why

  nb::Runtime rt(*backend);
  rt.log.SetTag("numbloom");
  backend->SetLog(rt.log);
  const std::uint32_t seed = opt.seed ? *opt.seed : std::random_device{}();
  rt.random.Seed(seed);

  const std::string folder = nb::SdlDataFolder(rt.log);
  rt.device.persistentDataPath = folder;
  rt.prefs.Open(!opt.prefs.empty() ? opt.prefs : folder.empty() ? std::string() : folder + "/prefs.json");

  rt.AddService<nb::Ads>(rt, opt.ads);
  rt.AddService<nb::Push>(NewPushToken(seed));
  rt.AddService<nb::Share>(rt.log);
  app::RegisterScenes(rt);
  if (opt.demo == "pathfinding") {
    rt.RegisterScene("PathfindingDemo", Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding::BuildPathfindingDemo);
    rt.LoadSceneNow("PathfindingDemo");
  } else {
    rt.LoadSceneNow("Splash");
  }

  if (opt.firstFrameOnly) {
    rt.Tick(0);
    return 0;
  }
  if (!opt.script.empty() || opt.control) {
    cli::GameQueries q;
    q.panel = [] { return EnumManager::Instance ? std::string(EnumManager::PanelName(EnumManager::Instance->Panel_Status)) : std::string(); };
    q.musicPlaying = [] { return AudioManager::Instance && AudioManager::Instance->Music_Source && AudioManager::Instance->Music_Source->isPlaying(); };
    q.effectSource = [] {
      return AudioManager::Instance && AudioManager::Instance->Click_Source ? AudioManager::Instance->Click_Source->gameObject().name : std::string();
    };
    q.adsShown = [&rt] { return rt.Service<nb::Ads>() ? rt.Service<nb::Ads>()->Shown() : 0; };
    cli::ScriptSession session(rt, q, opt.shots);
    rt.Tick(0);
    const int code = opt.control ? session.RunControl(std::cin, std::cout) : session.RunScript(script, std::cout, std::cerr);
    rt.prefs.Flush();
    return code;
  }
  const int code = nb::RunInteractive(rt, *backend);
  rt.prefs.Flush();
  return code;
}
