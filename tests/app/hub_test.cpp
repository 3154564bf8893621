// The mini-game hub: entering and leaving the four games, the fifteen puzzle's win panel and
// paused clock, and the instructions step.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"

namespace {

// A mini-game shows its own result panels: value first, then the panel.
void GameShows(test::GameHarness& h, EnumManager::Panel value, const std::string& panel) {
  // Both steps are needed: the value decides what the back key does next, and the object is what
  // Visible sees. The value goes through the global EnumManager::Instance, so a harness must be
  // alive when this is called.
  EnumManager::Instance->Panel_Status = value;
  h.driver().Find(panel)->SetActive(true);
}

}  // namespace

// One harness walks through all four games, so each entry also starts from whatever the game
// before it left behind.
TEST(Hub, EachGameIsEnteredFromTheHubAndLeftBackToIt) {
  struct Game {
    const char* button;
    const char* value;
    const char* canvas;
  };
  const Game games[] = {{"Enter2048Game", "MoreGames2048Panel", "Canvas2048"},
                        {"EnterFifteenGame", "MoreGames15Panel", "FifteenCanvas"},
                        {"EnterMatchGame", "MoreGamesMatch", "MatchCanvas"},
                        {"EnterPuzzleGame", "MoreGamesPuzzle", "PuzzleCanvas"}};
  test::GameHarness h;
  h.Tap("GoMoreGamesHomePanel");
  EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
  EXPECT_FALSE(h.Visible("HomePanel"));
  for (const Game& g : games) {
    SCOPED_TRACE(g.button);
    // Reading the sounds empties the list, so the comparison after the tap sees that one click and
    // nothing earlier.
    h.Sounds();
    ASSERT_TRUE(h.Tap(g.button)) << h.Why();
    EXPECT_EQ(h.Panel(), g.value);
    EXPECT_TRUE(h.Visible(g.canvas));
    EXPECT_FALSE(h.Visible("MoreGamesHomePanel"));
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
    EXPECT_FALSE(h.MusicPlaying());
    h.Back();
    EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
    EXPECT_FALSE(h.Visible(g.canvas));
    EXPECT_TRUE(h.Visible("MoreGamesHomePanel"));
  }
}

TEST(Hub, TheFifteenPuzzleOpensOnItsBoardAfterBeingLeftFromItsWinPanel) {
  test::GameHarness h;
  h.Tap("GoMoreGamesHomePanel");
  h.Tap("EnterFifteenGame");
  EXPECT_TRUE(h.Visible("FifteenController"));
  EXPECT_EQ(h.Pref("fifteenfirst"), "1");
  // The win panel is put up by hand, which spares the test from solving the board. The second
  // entry below would show it again if leaving did not hide it.
  GameShows(h, EnumManager::MoreGames15WinPanel, "FifteenWinPanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
  EXPECT_FALSE(h.Visible("FifteenController"));
  h.Tap("EnterFifteenGame");
  EXPECT_TRUE(h.Visible("FifteenCanvas"));
  EXPECT_FALSE(h.Visible("FifteenWinPanel"));
}

TEST(Hub, LeavingAPausedFifteenPuzzleStartsTheClockAgain) {
  test::GameHarness h;
  h.Tap("GoMoreGamesHomePanel");
  h.Tap("EnterFifteenGame");
  h.runtime().time.timeScale = 0;  // the puzzle's pause
  h.Back();
  EXPECT_EQ(h.runtime().time.timeScale, 1.0);
}

TEST(Hub, TheInstructionsCloseWithoutAnAdAndTheNextStepLeavesWithOne) {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  test::GameHarness h(o);
  h.Tap("GoMoreGamesHomePanel");
  h.Tap("Enter2048Game");  // the paced ad is not loaded yet
  h.Back();
  h.Tap("EnterFifteenGame");  // odd request: none
  // Gives the house ad time to load. The zero checked next is the baseline that ties the single ad
  // at the end to the last back press.
  h.Advance(1.5);
  ASSERT_EQ(h.AdsShown(), 0);
  GameShows(h, EnumManager::MoreGames15TutorialPanel, "FifteenInstructionPanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "MoreGames15Panel");
  EXPECT_FALSE(h.Visible("FifteenInstructionPanel"));
  EXPECT_TRUE(h.Visible("FifteenCanvas"));
  EXPECT_EQ(h.AdsShown(), 0);
  // The first back press only closed the instructions and stayed in the puzzle; this one leaves
  // for the hub, and that step may show an ad.
  h.Back();
  EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
  EXPECT_EQ(h.AdsShown(), 1);
}
