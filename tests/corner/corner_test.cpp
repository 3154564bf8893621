// The grown-up corner on the real scene, over an in-memory history store: behind the gate, per
// child, the pages' numbers, deleting with its question, the CSV export and the ads switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>
#include <tuple>

#include "app/gate_helpers.hpp"
#include "corner/grown_up_corner.hpp"
#include "history/history_fixture.hpp"
#include "history/history_store.hpp"
#include "keeping/sample_history.hpp"
#include "profiles/profile_registry.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;

// A harness whose runtime reads its history from a store in memory, as the desktop's keeper
// makes it read the file beside the settings.
struct CornerScene {
  explicit CornerScene(test::HarnessOptions o = {}) : h(o) {
    ana = *store.AddProfile("Ana", "fox");
    ben = *store.AddProfile("Ben", "owl");
    auto& kept = h.runtime().AddService<progress::KeptHistory>();
    kept.open = [this]() -> progress::HistoryQueries* { return &store; };
    kept.currentProfile = [this]() -> std::optional<std::int64_t> { return playing; };
    // Ana is the child who plays (the first of the list); Ben's settings are not on this device.
    h.runtime().Service<profiles::ProfileRegistry>()->SetHistoryProfile(1, ana);
  }
  void Open() {
    ASSERT_TRUE(h.Tap("OpenHomeSettingPanel")) << h.Why();
    ASSERT_TRUE(h.Tap("OpenGrownUpCorner")) << h.Why();
    ASSERT_TRUE(h.Visible("GrownUpGate"));
    ASSERT_TRUE(test::PassGate(h));
    ASSERT_TRUE(h.Visible("GrownUpCorner"));
  }
  corner::GrownUpCorner& Corner() { return *h.driver().Find("GrownUpCorner")->GetComponent<corner::GrownUpCorner>(); }
  int GamesOf(std::int64_t child) { return int(store.RecentGames(child, 100000).size()); }

  test::QuietLog log;
  history::HistoryStore store{log, ""};
  std::int64_t ana = 0, ben = 0;
  std::optional<std::int64_t> playing;
  test::GameHarness h;
};

std::int64_t Now() { return std::int64_t(std::time(nullptr)); }

TEST(GrownUpCorner, OnlyTheRightNumberOpensIt) {
  struct Case {
    const char* how;
    bool (*answer)(test::GameHarness&);
    bool opens;
  } cases[] = {
      {"right number", test::PassGate, true},
      {"wrong number", test::FailGate, false},
      {"close button", [](test::GameHarness& h) { return h.Tap("GateClose"); }, false},
      {"back key", [](test::GameHarness& h) { return h.Back(), true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    CornerScene s;
    ASSERT_TRUE(s.h.Tap("OpenHomeSettingPanel"));
    ASSERT_TRUE(s.h.Tap("OpenGrownUpCorner"));
    ASSERT_TRUE(c.answer(s.h));
    EXPECT_FALSE(s.h.Visible("GrownUpGate"));
    EXPECT_EQ(s.h.Visible("GrownUpCorner"), c.opens);
    EXPECT_EQ(s.h.Panel(), "HomeSettingPanel") << "the gate and the corner never change the screen's value";
    EXPECT_EQ(s.h.driver().Find("GrownUpCorner")->FindChild("PagePlay") != nullptr, c.opens)
        << "its pages are built when it opens";
    if (!c.opens) {
      EXPECT_FALSE(s.h.Tap("PageSettings")) << "nothing of the corner can be reached";
    }
  }
}

TEST(GrownUpCorner, TheBackKeyLeavesItForTheSettingsThenTheHomeScreen) {
  CornerScene s;
  s.Open();
  ASSERT_TRUE(s.h.Tap("PageSettings"));
  s.h.Back();
  EXPECT_FALSE(s.h.Visible("GrownUpCorner"));
  EXPECT_TRUE(s.h.Visible("HomeSettingPanel"));
  EXPECT_EQ(s.h.Panel(), "HomeSettingPanel");
  s.h.Back();
  EXPECT_EQ(s.h.Panel(), "HomePanel");
  EXPECT_FALSE(s.h.Visible("HomeSettingPanel"));
  // Its own close button does what the back key does.
  s.Open();
  ASSERT_TRUE(s.h.Tap("CornerClose"));
  EXPECT_FALSE(s.h.Visible("GrownUpCorner"));
  EXPECT_EQ(s.h.Panel(), "HomeSettingPanel");
}

TEST(GrownUpCorner, ShowsTheChosenChildsPlayAccuracyAndFacts) {
  CornerScene s;
  const std::int64_t now = Now();
  // Ana: two games today (one all right, one with two slips), one a week ago. Ben: one game.
  s.store.RecordGame(test::MarkedGame(s.ana, "Addition", "Easy", now - 600, 125, "RRRRRRRRRR"));
  s.store.RecordGame(test::MarkedGame(s.ana, "Addition", "Medium", now - 300, 65, "RRRRRRRRWW"));
  s.store.RecordGame(test::MarkedGame(s.ana, "Multiplication", "Easy", now - 7 * 86400, 60, "RRRRRWWWWW"));
  s.store.RecordGame(test::MarkedGame(s.ben, "Addition", "Easy", now - 200, 30, "WWWWWWWWWW"));
  s.playing = s.ben;  // the corner opens on the child playing now
  s.Open();
  EXPECT_EQ(s.h.TextOf("Child0"), "Ana");
  EXPECT_EQ(s.h.TextOf("Child1"), "Ben");
  EXPECT_FALSE(s.h.Visible("ChildSlot2"));
  EXPECT_EQ(s.h.TextOf("Day0Games"), "1 game");
  ASSERT_TRUE(s.h.Tap("Child0"));
  EXPECT_EQ(s.h.TextOf("Day0When"), "Today");
  EXPECT_EQ(s.h.TextOf("Day0Games"), "2 games");
  EXPECT_EQ(s.h.TextOf("Day0Time"), "3 min");
  EXPECT_EQ(s.h.TextOf("Day7Games"), "");  // only seven days are listed
  EXPECT_EQ(s.h.TextOf("Day1Games"), "0 games");

  // The plot: this week's Addition point is 18 right of 20, Multiplication has last week's only.
  ASSERT_TRUE(s.h.Tap("PageAccuracy"));
  EXPECT_TRUE(s.h.Visible("AccuracyPage"));
  EXPECT_FALSE(s.h.Visible("PlayPage"));
  const corner::AccuracyPlot& plot = *s.Corner().plot;
  ASSERT_EQ(plot.lines.size(), game::kModules.size());
  const auto& addition = plot.lines[size_t(game::Module::Addition)].values;
  ASSERT_EQ(addition.size(), size_t(corner::kWeeksShown));
  ASSERT_TRUE(addition.back().has_value());
  EXPECT_FLOAT_EQ(*addition.back(), 0.9f);
  EXPECT_FALSE(plot.lines[size_t(game::Module::Division)].values.back().has_value());
  EXPECT_FALSE(s.h.Visible("PlotEmpty"));
  // One level only: Medium leaves Addition at 8 of 10 and Multiplication with nothing.
  ASSERT_TRUE(s.h.Tap("LevelMedium"));
  EXPECT_FLOAT_EQ(*s.Corner().plot->lines[size_t(game::Module::Addition)].values.back(), 0.8f);
  for (const auto& v : s.Corner().plot->lines[size_t(game::Module::Multiplication)].values) EXPECT_FALSE(v);
  ASSERT_TRUE(s.h.Tap("LevelHard"));
  EXPECT_TRUE(s.h.Visible("PlotEmpty"));

  // Facts (question i is (i + 1) op 2, recorded under "Add"): none of the tables' operations.
  ASSERT_TRUE(s.h.Tap("PageFacts"));
  EXPECT_EQ(s.h.TextOf("FactsTitle"), "Addition");
  EXPECT_EQ(s.h.TextOf("KnownHeading"), "Known: 0");
  EXPECT_EQ(s.h.TextOf("UnseenHeading"), "Not yet seen: 100");
}

TEST(GrownUpCorner, FactListsFollowTheLastAnswers) {
  CornerScene s;
  const std::int64_t now = Now();
  auto game = [&](std::int64_t at, std::vector<std::pair<int, bool>> answers) {
    history::GameRow g = test::MarkedGame(s.ana, "Multiplication", "Easy", at, 60, "");
    for (auto [a, right] : answers) g.answers.push_back({a, 8, "x", right ? a * 8 : 0, a * 8, right, 2.0});
    s.store.RecordGame(g);
  };
  // 7 x 8 right three times: known. 6 x 8 right, wrong, right: shaky. 5 x 8 once: shaky.
  game(now - 3000, {{7, true}, {6, true}});
  game(now - 2000, {{7, true}, {6, false}});
  game(now - 1000, {{7, true}, {6, true}, {5, true}});
  s.playing = s.ana;
  s.Open();
  ASSERT_TRUE(s.h.Tap("PageFacts"));
  ASSERT_TRUE(s.h.Tap("FactsMultiplication"));
  EXPECT_EQ(s.h.TextOf("FactsTitle"), "Multiplication");
  EXPECT_EQ(s.h.TextOf("KnownHeading"), "Known: 1");
  EXPECT_EQ(s.h.TextOf("ShakyHeading"), "Shaky: 2, practise next");
  EXPECT_EQ(s.h.TextOf("UnseenHeading"), "Not yet seen: 97");
  EXPECT_EQ(s.h.TextOf("KnownList"), "7 x 8");
  EXPECT_EQ(s.h.TextOf("ShakyList"), "5 x 8,  6 x 8");
  EXPECT_EQ(s.h.TextOf("UnseenList").substr(0, 12), "1 x 1,  1 x ");
  EXPECT_NE(s.h.TextOf("UnseenList").find("+88 more"), std::string::npos);
}

// The facts a real game asked, kept by the real keeper, are the ones the Facts page counts: every
// square root a game put to the child is seen, none lost to how it is kept.
TEST(GrownUpCorner, TheFactsOfAGamePlayedAreTheFactsItCounts) {
  test::TempFolder folder;
  test::HarnessOptions o = folder.Options();
  o.keepHistory = true;
  test::GameHarness h(o);
  ASSERT_TRUE(h.Tap("GoRootHomePanel"));
  ASSERT_TRUE(h.Tap("RootHomePanel/Mode6"));  // square roots, four options a question
  h.Advance(1.1);
  for (int tap = 0; tap < 200 && h.Panel() != "RootGameOverPanel"; ++tap) {
    h.Tap("SquareRootPracticePanel/Option" + std::to_string(tap % 4));
    h.Advance(0.8);
  }
  ASSERT_EQ(h.Panel(), "RootGameOverPanel");
  for (int i = 0; i < 3 && h.Panel() != "HomePanel"; ++i) h.Back();
  auto* kept = h.runtime().Service<progress::KeptHistory>();
  const auto child = kept->currentProfile();
  ASSERT_TRUE(child);
  const auto games = kept->open()->RecentGames(*child, 1);
  ASSERT_EQ(games.size(), 1u);
  std::set<std::tuple<std::string, int, int>> asked;
  bool roots = false;
  for (const history::AnswerRow& a : games[0].answers) {
    asked.insert({a.operation, a.operand1, a.operand2});
    roots = roots || a.operation == "sqrt";
  }
  ASSERT_TRUE(roots) << "the game asked no square root";

  ASSERT_TRUE(test::OpenGrownUpCorner(h)) << h.Why();
  ASSERT_TRUE(h.Tap("PageFacts"));
  ASSERT_TRUE(h.Tap("FactsRoot"));
  const auto count = [&](const char* heading) {
    return std::stoi(h.TextOf(heading).substr(h.TextOf(heading).find(':') + 1));
  };
  EXPECT_EQ(count("KnownHeading") + count("ShakyHeading"), int(asked.size()));
  EXPECT_EQ(count("UnseenHeading"), 20 - int(asked.size()));  // ten squares and ten roots
}

TEST(GrownUpCorner, DeletingAsksFirstAndRemovesOnlyThatChildsHistory) {
  CornerScene s;
  const std::int64_t now = Now();
  for (int i = 0; i < 3; ++i) s.store.RecordGame(test::MarkedGame(s.ana, "Addition", "Easy", now - 900 + i, 60, "RRW"));
  s.store.RecordGame(test::MarkedGame(s.ben, "Addition", "Easy", now - 100, 60, "RRR"));
  s.playing = s.ana;
  s.Open();
  ASSERT_TRUE(s.h.Tap("PageSettings"));
  EXPECT_EQ(s.h.TextOf("DeleteHistory"), "Delete Ana's history");
  // Three ways of saying no: the back key, Keep, and back again after asking anew.
  ASSERT_TRUE(s.h.Tap("DeleteHistory"));
  EXPECT_TRUE(s.h.Visible("DeleteConfirm"));
  EXPECT_NE(s.h.TextOf("DeleteConfirm/Card/Question").find("Ana"), std::string::npos);
  s.h.Back();
  EXPECT_FALSE(s.h.Visible("DeleteConfirm"));
  EXPECT_TRUE(s.h.Visible("GrownUpCorner")) << "the back key closes the question, not the corner";
  ASSERT_TRUE(s.h.Tap("DeleteHistory"));
  ASSERT_TRUE(s.h.Tap("DeleteNo"));
  EXPECT_EQ(s.GamesOf(s.ana), 3);
  // Yes: Ana's games go, Ben's stay, and the pages show it.
  ASSERT_TRUE(s.h.Tap("DeleteHistory"));
  ASSERT_TRUE(s.h.Tap("DeleteYes"));
  EXPECT_FALSE(s.h.Visible("DeleteConfirm"));
  EXPECT_EQ(s.GamesOf(s.ana), 0);
  EXPECT_EQ(s.GamesOf(s.ben), 1);
  EXPECT_EQ(s.h.TextOf("ExportNote"), "Deleted 3 games.");
  ASSERT_TRUE(s.h.Tap("PagePlay"));
  EXPECT_EQ(s.h.TextOf("Day0Games"), "0 games");
  EXPECT_EQ(s.store.Profiles().size(), 2u) << "the child stays, with an empty history";
}

TEST(GrownUpCorner, ExportWritesTheChildsCsvBesideTheSettings) {
  CornerScene s;
  s.store.RecordGame(test::MarkedGame(s.ana, "Division", "Hard", Now() - 60, 40, "RW"));
  s.store.RecordGame(test::MarkedGame(s.ben, "Addition", "Easy", Now() - 60, 40, "RRRR"));
  s.Open();
  ASSERT_TRUE(s.h.Tap("Child1"));
  ASSERT_TRUE(s.h.Tap("PageSettings"));
  ASSERT_TRUE(s.h.Tap("ExportCsv"));
  const std::string path = s.Corner().ExportedPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(s.h.PrefsPath()).parent_path());
  EXPECT_EQ(fs::path(path).filename().string().rfind("history-Ben-", 0), 0u) << path;
  EXPECT_EQ(fs::path(path).extension(), ".csv");
  EXPECT_EQ(test::ReadBytes(path), s.store.ExportCsv(s.ben));
  std::string shown = s.h.TextOf("ExportNote");
  shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
  EXPECT_EQ(shown, path) << "the note shows the whole path, over as many lines as it needs";
  EXPECT_TRUE(s.h.LogContains("history exported to " + path));

  // A browser has downloads: the file goes there, and nothing more is written beside the settings.
  s.h.backend().hasDownloads = true;
  fs::remove(path);
  ASSERT_TRUE(s.h.Tap("ExportCsv"));
  ASSERT_EQ(s.h.backend().downloads.size(), 1u);
  EXPECT_EQ(s.h.backend().downloads[0].fileName, fs::path(path).filename().string());
  EXPECT_EQ(s.h.backend().downloads[0].text, s.store.ExportCsv(s.ben));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(s.h.TextOf("ExportNote"), "Saved in the downloads:\n" + fs::path(path).filename().string());
}

TEST(GrownUpCorner, WithoutAKeptHistoryItSaysSoAndItsSettingsStillWork) {
  test::GameHarness h;  // no history service, as on the web
  ASSERT_TRUE(test::OpenGrownUpCorner(h)) << h.Why();
  EXPECT_TRUE(h.Visible("NoHistory"));
  EXPECT_FALSE(h.Visible("PlayPage"));
  EXPECT_FALSE(h.Visible("ChildSlot0"));
  ASSERT_TRUE(h.Tap("PageSettings"));
  EXPECT_FALSE(h.Visible("NoHistory"));
  EXPECT_FALSE(h.Visible("DeleteHistory"));
  ASSERT_TRUE(h.Tap("ExportCsv"));
  EXPECT_EQ(h.TextOf("ExportNote"), "No history is kept on this device.");
  ASSERT_TRUE(h.Tap("CalmOff"));
  EXPECT_EQ(h.Pref("CalmTiming"), "Off");
  for (const auto& entry : fs::directory_iterator(h.Folder()))
    EXPECT_EQ(entry.path().filename().string().rfind("prefs.json", 0), 0u)
        << "no file but the settings: " << entry.path();
}

// Ben played here once, but no child of the list holds his history: his page has no switches to
// change, rather than changing the playing child's.
TEST(GrownUpCorner, AChildWithNoSettingsHereShowsNoSwitches) {
  CornerScene s;
  s.Open();
  ASSERT_TRUE(s.h.Tap("PageSettings"));
  EXPECT_TRUE(s.h.Visible("CalmOff"));
  ASSERT_TRUE(s.h.Tap("Child1"));
  EXPECT_FALSE(s.h.Visible("CalmOff"));
  EXPECT_FALSE(s.h.Visible("AdsOff"));
  EXPECT_TRUE(s.h.Visible("ExportCsv"));
  EXPECT_TRUE(s.h.Visible("DeleteHistory"));
  ASSERT_TRUE(s.h.Tap("Child0"));
  EXPECT_TRUE(s.h.Visible("CalmOff"));
}

// A paced mode entry on an even count shows the loaded house ad; with the switch off none shows,
// and none is asked for, until it is switched on again.
TEST(GrownUpCorner, TheAdsSwitchIsHonouredBetweenGames) {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  CornerScene s(o);
  const auto setAds = [&](const char* button) {
    s.Open();
    ASSERT_TRUE(s.h.Tap("PageSettings"));
    ASSERT_TRUE(s.h.Tap(button));
    s.h.Back();
    s.h.Back();
    ASSERT_EQ(s.h.Panel(), "HomePanel");
  };
  setAds("AdsOff");
  EXPECT_EQ(s.h.Pref("HouseAds"), "0");
  s.h.Advance(1.5);
  ASSERT_TRUE(s.h.Tap("GoAdditionHomePanel"));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(s.h.Tap("AdditionHomePanel/Mode1"));  // paced entries 0 and 2 would show one
    s.h.Back();                                       // unpaced: would show a loaded one
    ASSERT_TRUE(s.h.Tap("AdditionHomePanel/Mode2"));
    s.h.Back();
  }
  EXPECT_EQ(s.h.AdsShown(), 0);
  s.h.Back();
  setAds("AdsOn");
  EXPECT_EQ(s.h.Pref("HouseAds"), "1");
  ASSERT_TRUE(s.h.Tap("GoAdditionHomePanel"));
  ASSERT_TRUE(s.h.Tap("AdditionHomePanel/Mode1"));
  EXPECT_EQ(s.h.AdsShown(), 1);
}

TEST(SampleHistory, AMonthAndAYearOfMadeUpPlayEndingNow) {
  const std::int64_t now = 1798000000;
  struct Case {
    const char* name;
    size_t games;  // 0: only "some"
    std::int64_t span;
  } cases[] = {{"month", 0, 31 * 86400}, {"year", 10000, 365 * 86400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto games = keeping::SampleNamed(c.name, 9, now);
    ASSERT_FALSE(games.empty());
    if (c.games) {
      EXPECT_EQ(games.size(), c.games);
    }
    size_t answers = 0;
    for (const history::GameRow& g : games) {
      EXPECT_EQ(g.profile, 9);
      EXPECT_LT(g.startedAt, now);
      EXPECT_GE(g.startedAt, now - c.span - 86400);
      answers += g.answers.size();
      for (const history::AnswerRow& a : g.answers) EXPECT_EQ(a.correct, a.given == a.expected);
    }
    EXPECT_EQ(answers, games.size() * 10);
    EXPECT_EQ(keeping::SampleNamed(c.name, 9, now).size(), games.size()) << "the same for the same now";
  }
  EXPECT_TRUE(keeping::SampleNamed("week", 9, now).empty());
}

TEST(CornerTexts, DatesDurationsPathsAndLists) {
  EXPECT_EQ(corner::DayLabel("2026-12-21"), "Mon 21 Dec");
  EXPECT_EQ(corner::DayLabel("2024-02-29", false), "29 Feb");
  EXPECT_EQ(corner::DayLabel("not a date"), "not a date");
  const std::pair<double, const char*> durations[] = {{0, "0 min"},        {29, "0 min"},        {31, "1 min"},
                                                      {3569, "59 min"},    {3599, "1 h 00 min"}, {3600, "1 h 00 min"},
                                                      {3900, "1 h 05 min"}};
  for (auto [seconds, text] : durations) EXPECT_EQ(corner::DurationText(seconds), text) << seconds;
  EXPECT_EQ(corner::WrapPath("/home/ana/.local/share/numbloom/history-Ana.csv", 20),
            "/home/ana/.local/\nshare/numbloom/\nhistory-Ana.csv");
  EXPECT_EQ(corner::WrapPath("short", 20), "short");
  EXPECT_EQ(corner::WrapPath("/averyveryverylongname/x.csv", 10), "/\naveryveryv\nerylongnam\ne/x.csv");
  EXPECT_EQ(corner::ListText({}), "none");
  std::vector<std::string> many;
  for (int i = 1; i <= 14; ++i) many.push_back(std::to_string(i));
  EXPECT_EQ(corner::ListText(many), "1,  2,  3\n4,  5,  6\n7,  8,  9  +5 more");
  many.resize(9);
  EXPECT_EQ(corner::ListText(many), "1,  2,  3\n4,  5,  6\n7,  8,  9") << "no more when all are shown";
  const std::tuple<const char*, int, int, const char*> facts[] = {{"+", 3, 4, "3 + 4"},
                                                                  {":", 56, 7, "56 : 7"},
                                                                  {"sqrt", 49, 0,
                                                                   "\xE2\x88\x9A"
                                                                   "49"},
                                                                  {"^", 7, 2, "7\xC2\xB2"}};
  for (auto [op, a, b, text] : facts) EXPECT_EQ(corner::FactText(op, a, b), text);
}

}  // namespace
