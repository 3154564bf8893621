// The back table: one step per press from every screen, by the key and by the on-screen Back
// buttons, with what each step does to the screen, the music and the canvas.
#include <gtest/gtest.h>

#include "app/enter_sub_game.hpp"
#include "support/game_harness.hpp"

namespace {

using P = EnumManager::Panel;

std::string ObjectOf(P value) { return std::string(EnumManager::ObjectNameOf(value)); }

struct Block {
  P home;
  const char* button;
};
constexpr Block kBlocks[] = {{P::AdditionHomePanel, "GoAdditionHomePanel"},
                             {P::SubstractionHomePanel, "GoSubstractionHomePanel"},
                             {P::MultiplicationHomePanel, "GoMultiplicationHomePanel"},
                             {P::DivisionHomePanel, "GoDivisionHomePanel"},
                             {P::RootHomePanel, "GoRootHomePanel"}};

// Shows an overlay the way its owner does (a finished game, a mini-game's result): the value
// first, then the panel. Those owners are the drills and the mini-games.
void ShowAsOwnerDoes(test::GameHarness& h, P value) {
  EnumManager::Instance->Panel_Status = value;
  h.driver().Find(ObjectOf(value))->SetActive(true);
  h.Frames(1);
}

// Gets to a screen with taps where a child can; the rest as their owner would show them.
void Reach(test::GameHarness& h, P value) {
  auto tap = [&](const std::string& name) { ASSERT_TRUE(h.Tap(name)) << h.Why(); };
  if (value == P::HomePanel) return;
  if (value == P::HomeSettingPanel) return tap("OpenHomeSettingPanel");
  if (value == P::GameExitPanel) return tap("OpenExitPanel");
  if (value >= P::MoreGamesHomePanel) {
    tap("GoMoreGamesHomePanel");
    switch (value) {
      case P::MoreGamesHomePanel: return;
      case P::MoreGames2048Panel: return tap("Enter2048Game");
      case P::MoreGames2048GameOverPanel:
      case P::MoreGames2048GameWinPanel: tap("Enter2048Game"); return ShowAsOwnerDoes(h, value);
      case P::MoreGames15Panel: return tap("EnterFifteenGame");
      case P::MoreGames15TutorialPanel:
      case P::MoreGames15WinPanel: tap("EnterFifteenGame"); return ShowAsOwnerDoes(h, value);
      case P::MoreGamesPuzzle: return tap("EnterPuzzleGame");
      case P::MoreGamesPuzzleWinPanel: tap("EnterPuzzleGame"); return ShowAsOwnerDoes(h, value);
      case P::MoreGamesMatch: return tap("EnterMatchGame");
      default: tap("EnterMatchGame"); return ShowAsOwnerDoes(h, value);
    }
  }
  const Block* block = nullptr;
  for (const Block& b : kBlocks)
    if (value >= b.home && value <= b.home + 8) block = &b;
  tap(block->button);
  const std::string home = ObjectOf(block->home);
  if (value == block->home) return;
  if (value == block->home + 1) return tap(home + "/SettingIcon");
  if (value == block->home + 8) {  // results: over the first mode that ends in a game
    tap(home + "/Mode" + (block->home == P::RootHomePanel ? "5" : "2"));
    return ShowAsOwnerDoes(h, value);
  }
  for (int n = 1; n <= 6; ++n) {
    tap(home + "/Mode" + std::to_string(n));
    if (h.PanelValue() == value) return;
    h.Back();
  }
  FAIL() << "no mode button opens " << EnumManager::PanelName(value);
}

// Where one back press leads from each value 0..58.
constexpr P kWayBack[EnumManager::kPanelCount] = {
    P::GameExitPanel,
    P::HomePanel,
    P::HomePanel,
    // Addition 3..11
    P::HomePanel,
    P(3),
    P(3),
    P(3),
    P(3),
    P(3),
    P(3),
    P(3),
    P(3),
    // Substraction 12..20
    P::HomePanel,
    P(12),
    P(12),
    P(12),
    P(12),
    P(12),
    P(12),
    P(12),
    P(12),
    // Multiplication 21..29
    P::HomePanel,
    P(21),
    P(21),
    P(21),
    P(21),
    P(21),
    P(21),
    P(21),
    P(21),
    // Division 30..38
    P::HomePanel,
    P(30),
    P(30),
    P(30),
    P(30),
    P(30),
    P(30),
    P(30),
    P(30),
    // Root 39..47
    P::HomePanel,
    P(39),
    P(39),
    P(39),
    P(39),
    P(39),
    P(39),
    P(39),
    P(39),
    // Hub 48..58: every mini-game screen goes to the hub, the instructions to the puzzle
    P::HomePanel,
    P(48),
    P(48),
    P(48),
    P(48),
    P::MoreGames15Panel,
    P(48),
    P(48),
    P(48),
    P(48),
    P(48),
};

// The object the screen of a value lives on: mini-game results lie inside their canvas.
std::string ScreenObject(P value) {
  switch (value) {
    case P::MoreGames2048GameOverPanel:
    case P::MoreGames2048GameWinPanel: return "Canvas2048";
    case P::MoreGames15TutorialPanel:
    case P::MoreGames15WinPanel: return "FifteenCanvas";
    case P::MoreGamesPuzzleWinPanel: return "PuzzleCanvas";
    case P::MoreGamesMatchWinPanel: return "MatchCanvas";
    default: return ObjectOf(value);
  }
}

}  // namespace

class BackFromEveryScreen : public ::testing::TestWithParam<int> {};

TEST_P(BackFromEveryScreen, OnePressMakesOneStepOfTheTable) {
  const P from = P(GetParam());
  const P to = kWayBack[from];
  test::GameHarness h;
  Reach(h, from);
  ASSERT_EQ(h.PanelValue(), from);
  h.Back();
  EXPECT_EQ(h.Panel(), EnumManager::PanelName(to));
  EXPECT_TRUE(h.Visible(ScreenObject(to)));
  if (from == P::HomePanel) {
    EXPECT_TRUE(h.Visible("HomePanel"));  // the dialog lies over it
  } else {
    EXPECT_FALSE(h.Visible(ObjectOf(from)));
  }
  // Leaving a results panel hides every mode panel of its module as well.
  if (to != P::HomePanel && from == to + 8 && to < P::MoreGamesHomePanel) {
    for (int v = to + 2; v < from; ++v) EXPECT_FALSE(h.Visible(ObjectOf(P(v)))) << ObjectOf(P(v));
  }
  // Music is back exactly when the step lands on the home screen from a module or the hub.
  const bool fromOverlay = from == P::HomeSettingPanel || from == P::GameExitPanel;
  if (to == P::HomePanel && !fromOverlay) {
    EXPECT_TRUE(h.MusicPlaying());
  } else if (to != P::HomePanel && from != P::HomePanel) {
    EXPECT_FALSE(h.MusicPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(AllValues, BackFromEveryScreen, ::testing::Range(0, EnumManager::kPanelCount),
                         [](const auto& info) { return std::string(EnumManager::PanelName(info.param)); });

TEST(BackNavigation, TheKeyTogglesTheExitDialogAndNeverEndsTheGame) {
  test::GameHarness h;
  for (const char* expected : {"GameExitPanel", "HomePanel", "GameExitPanel", "HomePanel"}) {
    h.Back();
    EXPECT_EQ(h.Panel(), expected);
    EXPECT_EQ(h.Visible("GameExitPanel"), std::string(expected) == "GameExitPanel");
  }
  EXPECT_FALSE(h.runtime().device.QuitRequested());
  h.Tap("OpenExitPanel");
  h.Tap("ExitNo");
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_FALSE(h.runtime().device.QuitRequested());
  h.Tap("OpenExitPanel");
  h.Sounds();
  h.Tap("ExitYes");
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
  EXPECT_TRUE(h.runtime().device.QuitRequested());
}

TEST(BackNavigation, TheOnScreenButtonClicksAndTheKeyDoesNot) {
  struct Case {
    const char* open;  // taps that reach the screen
    const char* then;
    const char* back;  // its Back button
  };
  const Case cases[] = {{"GoAdditionHomePanel", nullptr, "AdditionHomePanel/Back"},
                        {"GoDivisionHomePanel", "DivisionHomePanel/Mode2", "DivisionPracticePanel/Back"},
                        {"GoMoreGamesHomePanel", nullptr, "MoreGamesHomePanel/Back"},
                        {"GoMoreGamesHomePanel", "EnterMatchGame", "MatchCanvas/Back"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.back);
    for (bool byKey : {false, true}) {
      test::GameHarness h;
      ASSERT_TRUE(h.Tap(c.open));
      if (c.then) {
        ASSERT_TRUE(h.Tap(c.then));
      }
      const std::string before = h.Panel();
      h.Sounds();
      if (byKey)
        h.Back();
      else
        ASSERT_TRUE(h.Tap(c.back)) << h.Why();
      EXPECT_NE(h.Panel(), before);
      EXPECT_EQ(h.Sounds(), byKey ? std::vector<std::string>{} : std::vector<std::string>{"click"});
    }
  }
}

TEST(BackNavigation, FromASettingPanelOnePressStopsAtTheModuleHome) {
  test::GameHarness h;
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/SettingIcon");
  ASSERT_EQ(h.Panel(), "AdditionSettingPanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
  EXPECT_TRUE(h.Visible("AdditionHomePanel"));
  EXPECT_FALSE(h.Visible("AdditionSettingPanel"));
  EXPECT_FALSE(h.MusicPlaying());
  h.Back();
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_TRUE(h.MusicPlaying());
}

TEST(BackNavigation, ResultsResetTheCanvasWeightExceptInRoot) {
  test::GameHarness h;
  Reach(h, P::AdditionGameOverPanel);  // over a Practice game: the weight is already 0.5
  SetMainCanvasMatch(h.runtime(), 1);  // as a Duel would have left it
  h.Back();
  EXPECT_FLOAT_EQ(h.MainCanvasMatch(), 0.5f);
}

TEST(BackNavigation, RootResultsLeaveTheCanvasWeightAlone) {
  test::GameHarness h;
  Reach(h, P::RootGameOverPanel);
  SetMainCanvasMatch(h.runtime(), 1);
  h.Back();
  EXPECT_EQ(h.Panel(), "RootHomePanel");
  EXPECT_FLOAT_EQ(h.MainCanvasMatch(), 1.0f);
}

TEST(Music, PlaysOnlyOnTheHomeScreen) {
  test::GameHarness h;
  EXPECT_TRUE(h.MusicPlaying());
  h.Tap("OpenHomeSettingPanel");
  EXPECT_TRUE(h.MusicPlaying());  // overlays leave it alone
  h.Tap("CloseHomeSettingPanel");
  h.Tap("OpenExitPanel");
  EXPECT_TRUE(h.MusicPlaying());
  h.Back();
  for (const char* go : {"GoAdditionHomePanel", "GoRootHomePanel", "GoMoreGamesHomePanel"}) {
    SCOPED_TRACE(go);
    h.Tap(go);
    EXPECT_FALSE(h.MusicPlaying());
    h.Back();
    EXPECT_TRUE(h.MusicPlaying());
  }
}

TEST(Music, StaysOffOnTheWayHomeWhenSwitchedOff) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Music");
  EXPECT_FALSE(h.MusicPlaying());
  EXPECT_EQ(h.Pref("Music"), "0");
  h.Tap("CloseHomeSettingPanel");
  h.Tap("GoDivisionHomePanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_FALSE(h.MusicPlaying());
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Music");  // on again: at once
  EXPECT_TRUE(h.MusicPlaying());
}
