// Every screen of the shot scripts, played at 540 x 960 on the offscreen sdl backend in each of
// the game's languages: at each `shot` line the frame's draw list is read for text contrast,
// button edges and text size (the size the backend's shrink-to-fit drew at, so a translation
// too long for its box fails here), and every text with words drawn on the way must have been
// found in that language's catalog. A shortfall fails naming screen, language, text and ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/boot.hpp"
#include "app/game_queries.hpp"
#include "automation/script.hpp"
#include "game/app_info.hpp"
#include "history/history_store.hpp"
#include "keeping/history_keeper.hpp"
#include "languages/languages.hpp"
#include "languages/translator.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/ui/widgets.hpp"
#include "readability/screen_check.hpp"

namespace {

namespace fs = std::filesystem;
constexpr nb::Vec2i kWindow{540, 960};

struct ScriptCase {
  std::string file;  // under scripts/shots
  nb::AdsMode ads;
  std::string language = "en";
};

// The shown buttons a tap can reach: the hit test at a button's centre lands on it or inside it.
std::vector<readability::Control> ReachableButtons(nb::Runtime& rt) {
  std::vector<readability::Control> out;
  const std::function<void(const nb::GameObject&)> visit = [&](const nb::GameObject& o) {
    if (!o.activeSelf()) return;
    if (o.GetComponent<nb::Button>()) {
      const nb::ScreenPlacement p = rt.PlacementOf(o);
      if (p.valid) {
        const nb::Vec2 a = p.xf.Apply({0, 0}), b = p.xf.Apply({p.size.x, p.size.y});
        const nb::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        const nb::GameObject* hit = rt.HitTest(r.Center());
        while (hit && hit != &o) hit = hit->Parent();
        if (hit) out.push_back({o.name, r});
      }
    }
    for (const auto& child : o.Children()) visit(*child);
  };
  for (const nb::GameObject* root : rt.SceneRoots()) visit(*root);
  return out;
}

// A shortfall as the list of known ones names it.
std::string KeyOf(const readability::Reading& r, const std::string& screen) {
  switch (r.kind) {
    case readability::Verdict::TextContrast: return screen + ": text \"" + r.subject + "\" | contrast";
    case readability::Verdict::TextSize: return screen + ": text \"" + r.subject + "\" | height";
    case readability::Verdict::EdgeContrast: return screen + ": button " + r.subject + " | edge";
  }
  return screen;
}

std::set<std::string> KnownShortfalls() {
  std::set<std::string> out;
  std::ifstream in(fs::path(NB_SOURCE_DIR) / "tests" / "readability" / "known_shortfalls.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
}

class EveryScreen : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(EveryScreen, TextsAndButtonsAreReadable) {
  const ScriptCase& sc = GetParam();
  const fs::path script = fs::path(NB_SOURCE_DIR) / "scripts" / "shots" / sc.file;
  std::ifstream in(script);
  ASSERT_TRUE(in) << script;
  const fs::path tmp =
      fs::temp_directory_path() / ("nb_readability_" + fs::path(sc.file).stem().string() + "_" + sc.language + "_" +
                                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(tmp);
  fs::create_directories(tmp / "shots");

  nb::Log bootLog;
  bootLog.SetEcho(false);
  nb::SdlOptions so;
  so.app = game::AppDescription();
  so.offscreen = true;
  so.windowSize = kWindow;
  so.sizeGiven = true;
  so.audio = false;
  auto backend = nb::SdlBackend::Create(so, bootLog);
  ASSERT_TRUE(backend);
  app::BootOptions boot;
  boot.seed = 1;
  boot.prefsPath = (tmp / "prefs.json").string();
  boot.ads = sc.ads;
  boot.echoLog = false;
  boot.attach = [&backend](nb::Runtime& rt) { backend->SetLog(rt.log); };
  boot.backendPrefRules = {};
  boot.language = sc.language;
  const std::unique_ptr<nb::Runtime> rt = app::Boot(*backend, boot);
  // Games are kept in memory as the game keeps them; the mastery and corner scripts write their
  // made-up history with the `history` command.
  keeping::HistoryKeeper keeper(rt->log, "", history::OpenHistoryStore);
  keeper.Attach(*rt);
  automation::GameQueries queries = app::GameQueriesOf(*rt);
  queries.seedHistory = [&keeper](const std::string& sample, std::string& result) {
    return keeper.SeedNow(sample, result);
  };
  automation::ScriptSession session(*rt, std::move(queries), (tmp / "shots").string());
  rt->Tick(0);
  const languages::Translator* translator = rt->Service<languages::Translator>();
  ASSERT_TRUE(translator);
  ASSERT_EQ(translator->Language(), sc.language);

  const readability::TextMeasure measure = [&backend](const nb::DrawCmd& cmd) {
    const nb::sdl::TextInk ink = backend->InspectText(cmd);
    return readability::TextLook{ink.px, ink.capPx, ink.ink, ink.letters};
  };
  const std::set<std::string> known = KnownShortfalls();
  std::set<std::string> seen, shots;
  std::vector<std::string> failures;
  int screens = 0, readings = 0;
  std::string line;
  int number = 0;
  while (std::getline(in, line) && !session.QuitRequested()) {
    ++number;
    const automation::Reply reply = session.Execute(line);
    ASSERT_TRUE(reply.ok) << sc.file << ":" << number << ": " << line << ": " << reply.value;
    std::istringstream words(line);
    std::string command, shot;
    words >> command >> shot;
    if (command != "shot") continue;
    // The known shortfalls name the English screens; another language's screen is its own.
    const std::string name = sc.language == "en" ? shot : shot + "@" + sc.language;
    for (const std::string& text : translator->Misses())
      failures.push_back(name + ": text \"" + text + "\" has no translation");
    translator->ClearMisses();
    const readability::ScreenReport report = readability::CheckScreen(rt->LastFrame(), name, ReachableButtons(*rt),
                                                                      measure, {float(kWindow.x), float(kWindow.y)});
    ++screens;
    readings += int(report.readings.size());
    // NB_READABILITY_LOG=1 prints every reading, passed or not (the before/after tables).
    if (const char* all = std::getenv("NB_READABILITY_LOG"); all && *all == '1')
      for (const readability::Reading& r : report.readings) std::printf("%s\n", r.Describe(name).c_str());
    shots.insert(name);
    for (const readability::Reading& r : report.Failures()) {
      seen.insert(KeyOf(r, name));
      if (!known.count(KeyOf(r, name))) failures.push_back(r.Describe(name));
    }
  }
  // A listed shortfall of one of these screens that is gone: the list must say so too.
  for (const std::string& k : known)
    if (shots.count(k.substr(0, k.find(':'))) && !seen.count(k)) failures.push_back("fixed, take off the list: " + k);
  EXPECT_GT(screens, 0);
  EXPECT_GT(readings, screens);  // every screen shows something to read
  std::string all;
  for (const std::string& f : failures) all += "  " + f + "\n";
  EXPECT_TRUE(failures.empty()) << sc.file << ": " << failures.size() << " shortfalls on " << screens << " screens:\n"
                                << all;
  fs::remove_all(tmp);
}

std::vector<ScriptCase> ShotScripts() {
  std::vector<ScriptCase> out;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(NB_SOURCE_DIR) / "scripts" / "shots"))
    if (entry.path().extension() == ".nbs") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  for (const languages::LanguageRow& l : languages::kLanguages) {
    for (const std::string& f : files) out.push_back({f, nb::AdsMode::Off, std::string(l.code)});
    out.push_back({"window/ad_card.nbs", nb::AdsMode::House, std::string(l.code)});  // the house ad needs the ads on
  }
  return out;
}

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file << " in " << c.language; }

INSTANTIATE_TEST_SUITE_P(Shots, EveryScreen, ::testing::ValuesIn(ShotScripts()),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                           return fs::path(info.param.file).stem().string() + "_" + info.param.language;
                         });

}  // namespace
