// A seeded monkey over every drill screen: random taps on the visible buttons of the module
// homes, mode panels and results panels, back presses and pauses of every length, with the
// game's invariants checked after every event.
#include <map>
#include <set>

#include "drill_fixture.hpp"
#include "drills/duel/controller.hpp"
#include "drills/lifecycle.hpp"
#include "platform/ui/widgets.hpp"

namespace drills_test {
namespace {

// Plays the drill screens with random input and checks the game's state after each event. Step
// makes one event, a back press or a weighted tap on a button taken from Candidates, then lets a
// random number of frames pass. CheckInvariants then compares the shown panels, the counters of
// the games found so far and the stored results. The tracks map carries what each game looked like
// at the last check, so a check must follow each step: two game-overs of one game between checks
// would fail the test.
struct Candidate {
  nb::GameObject* object;
  int weight;
};

class Monkey {
 public:
  // dice has a source of its own, seeded from the same seed, so the whole run can be repeated from
  // one number.
  explicit Monkey(std::uint32_t seed) : s(seed, 0.05), dice(seed * 7919u + 1) {}

  // The games of the mode screens opened so far (a screen is built when first opened).
  void FindGames() {
    // A screen not yet opened has no DrillGame and is skipped; tracks.count keeps a game from
    // being listed twice, as this runs after every event.
    for (const ModeRow* e : game::AllModes())
      if (auto* g = s.Panel(*e)->GetComponent<drills::DrillGame>(); g && !tracks.count(g)) {
        games.push_back({e, g});
        tracks[g];
      }
  }

  void Step() {
    const int roll = dice.Range(1, 100);
    if (roll <= 2) {
      s.drive.Back();
      ++backs;
    } else {
      std::vector<Candidate> pool = Candidates();
      int total = 0;
      for (const auto& c : pool) total += c.weight;
      // With no button to tap, the event is only a pause.
      if (total > 0) {
        // Weighted draw: with weights 1, 12, 12 a pick of 13 becomes 12, then 0, and takes the
        // second button.
        int pick = dice.Range(1, total);
        for (const auto& c : pool)
          if ((pick -= c.weight) <= 0) {
            s.TapObject(c.object);
            ++taps;
            break;
          }
      }
    }
    const int pause = dice.Range(1, 100);
    if (pause <= 85) {
      s.drive.Frames(dice.Range(0, 3));
    } else if (pause <= 97) {
      s.drive.Frames(dice.Range(4, 14));
    } else {
      s.drive.Frames(dice.Range(20, 170));  // up to 8.5 s: the Time bar runs out
    }
  }

  // Buttons of the drill screens that are shown; the on-screen back buttons are rarely chosen so
  // that games get played to their end.
  std::vector<Candidate> Candidates() {
    std::vector<Candidate> out;
    AllPanel& panels = *AllPanel::Instance;
    for (const auto& field : AllPanel::kFields) {
      nb::GameObject* panel = (panels.*field.member).get();
      if (!panel || !panel->activeInHierarchy()) continue;
      const std::string name(field.name);
      const bool home = name == "HomePanel", exitDialog = name == "GameExitPanel";
      // True for a longer name that ends in the nine letters HomePanel, not for HomePanel itself.
      const bool moduleHome = name.size() > 9 && name.compare(name.size() - 9, 9, "HomePanel") == 0 && !home;
      const bool setting = name.find("SettingPanel") != std::string::npos;
      if (setting || name == "HomeSettingPanel") continue;
      panel->ForEach([&](nb::GameObject& o) {
        auto* b = o.GetComponent<nb::Button>();
        if (!b || !b->interactable || !o.activeInHierarchy()) return;
        if (home && o.name.rfind("Go", 0) != 0) return;  // only the module tiles
        if (home && o.name == "GoMoreGamesHomePanel") return;
        if (exitDialog && o.name != "ExitNo") return;            // never quit
        if (moduleHome && o.name.rfind("Mode", 0) != 0) return;  // the mode buttons
        // Four options beside one Back give Back a chance of 1 in 49.
        out.push_back({&o, o.name == "Back" ? 1 : 12});
      });
    }
    return out;
  }

  void CheckInvariants(int event) {
    const std::string at = "event " + std::to_string(event);
    const EnumManager::Panel status = s.Status();
    if (game::ModeOfPanel(status)) screensSeen.insert(int(status));
    AllPanel& panels = *AllPanel::Instance;
    nb::GameObject* current = panels.PanelFor(status);
    ASSERT_NE(current, nullptr) << at << " status " << int(status);
    ASSERT_TRUE(current->activeInHierarchy())
        << at << ": the screen of " << EnumManager::PanelName(status) << " is shown";
    for (const auto& field : AllPanel::kFields) {
      nb::GameObject* panel = (panels.*field.member).get();
      if (!panel || panel == current || !panel->activeInHierarchy()) continue;
      const drills::ModeRow* row = game::ModeOfPanel(PanelOfField(field.name));
      // A mode panel may stay shown only beneath the results panel of its own module.
      const bool underResults = row && int(status) == game::RowOf(row->module).resultsPanel;
      const bool underOverlay = field.name == "HomePanel" && (status == EnumManager::GameExitPanel);
      ASSERT_TRUE(underResults || underOverlay)
          << at << ": " << field.name << " is shown while the screen is " << EnumManager::PanelName(status);
    }

    FindGames();
    for (auto& [row, game] : games) {
      const std::string who = at + " " + row->controller;
      ASSERT_GE(game->ProgressNum, 1) << who;
      ASSERT_LE(game->ProgressNum, 11) << who;
      if (auto* one = dynamic_cast<drills::TenQuestionGame*>(game)) {
        ASSERT_LE(one->TrueAnswer + one->FalseAnswer, 10) << who;
        // Each settled question is counted once; an open question with a counted wrong press
        // is already in FalseAnswer.
        const int open = one->ButtonPressEnable && one->OneTimeTrueFalse && one->ProgressNum <= 10 ? 1 : 0;
        // On question 3 two questions are settled, so the sum is 2; after a counted wrong press on
        // it, the sum is 3.
        ASSERT_EQ(one->TrueAnswer + one->FalseAnswer, one->ProgressNum - 1 + open) << who;
      } else if (auto* duel = dynamic_cast<drills::DuelGame*>(game)) {
        // Absolute values keep a negative score from cancelling a positive one in the sum.
        ASSERT_LE(std::abs(duel->Player1Score) + std::abs(duel->Player2Score), 2 * 10) << who;
      }
      Track& t = tracks[game];
      // ProgressNum stands at 11 after the tenth question, so a value of 10 or less shows that a
      // new game has begun.
      if (game->ProgressNum <= 10) t.freshSinceOver = true;
      if (game->GamesOver() != t.over) {
        ASSERT_EQ(game->GamesOver(), t.over + 1) << who << ": one game-over per settled tenth question";
        ASSERT_TRUE(t.freshSinceOver) << who << ": a second game-over without a new game";
        ASSERT_EQ(int(status), game::RowOf(row->module).resultsPanel) << who;
        if (dynamic_cast<drills::TenQuestionGame*>(game)) {
          ASSERT_EQ(s.rt.prefs.GetInt("Correct") + s.rt.prefs.GetInt("Wrong"), 10) << who;
          ASSERT_EQ(s.rt.prefs.GetString("SingleOrDual"), "Single") << who;
        } else {
          ASSERT_EQ(s.rt.prefs.GetString("SingleOrDual"), "Duel") << who;
        }
        t.over = game->GamesOver();
        t.freshSinceOver = false;
        ++gamesOver;
      }
    }
  }

  static EnumManager::Panel PanelOfField(std::string_view field) {
    // A name that matches none of the values tried is treated as HomePanel.
    for (int v = 0; v < 48; ++v)
      if (EnumManager::ObjectNameOf(EnumManager::Panel(v)) == field) return EnumManager::Panel(v);
    return EnumManager::HomePanel;
  }

  struct Track {
    int over = 0;
    bool freshSinceOver = true;
  };

  // Declared first, so it is destroyed last and outlives the raw game pointers kept below.
  DrillScene s;
  nb::RandomSource dice;
  std::vector<std::pair<const drills::ModeRow*, drills::DrillGame*>> games;
  std::map<drills::DrillGame*, Track> tracks;
  int taps = 0, backs = 0, gamesOver = 0;
  std::set<int> screensSeen;
};

TEST(DrillMonkey, RandomTapsAndBacksKeepEveryInvariant) {
  const int kEvents = 20000;
  Monkey m(20261223u);
  for (int i = 1; i <= kEvents; ++i) {
    m.Step();
    m.CheckInvariants(i);
    // A failed ASSERT leaves only CheckInvariants, so the loop has to stop here itself.
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(m.gamesOver, 10) << "the monkey finished games, so the hand-off was exercised";
  // About 2 in 100 events are back presses, so some 400 are expected.
  EXPECT_GT(m.backs, 100);
  EXPECT_EQ(m.screensSeen.size(), size_t(game::kModeCount)) << "every drill screen was played";
  std::printf("monkey: %d taps, %d backs, %d games over\n", m.taps, m.backs, m.gamesOver);
}

}  // namespace
}  // namespace drills_test
