// The fifteen puzzle, played through its screen: deals, slides, pause and play, the
// instructions, the win and the best score, and what entering again brings back. The board is
// read off the tiles (each one's number and where it stands), never from the controller's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/widgets.hpp"
#include "play_helpers.hpp"
#include "support/game_harness.hpp"

namespace {

using namespace mgtest;

void EnterFifteen(test::GameHarness& h) {
  ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel")) << h.Why();
  ASSERT_TRUE(h.Tap("EnterFifteenGame")) << h.Why();
  ASSERT_EQ(h.Panel(), "MoreGames15Panel");
}

// Taps the tile at `cell`; true when something was there to tap.
bool TapCell(test::GameHarness& h, const Seen& s, int cell) {
  return !s.names[size_t(cell)].empty() && h.Tap(s.names[size_t(cell)]);
}

}  // namespace

TEST(Fifteen, EveryDealIsSolvableWithTheGapNeverLastAndEveryTileOnce) {
  test::GameHarness h;
  EnterFifteen(h);
  for (int deal = 0; deal < 10000; ++deal) {
    const Seen s = Look(h);
    Board sorted = s.board;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 16; ++i) ASSERT_EQ(sorted[size_t(i)], i) << "deal " << deal;
    const int gap = s.Gap();
    ASSERT_NE(gap % 4, 3) << "deal " << deal;
    ASSERT_NE(gap / 4, 3) << "deal " << deal;
    ASSERT_TRUE(Solvable(s.board)) << "deal " << deal;
    // Leaving and entering again deals anew.
    h.Back();
    ASSERT_TRUE(h.Tap("EnterFifteenGame")) << h.Why();
  }
}

TEST(Fifteen, OnlyATileBesideTheGapSlidesAndEachSlideCountsOne) {
  test::GameHarness h;
  EnterFifteen(h);
  Seen s = Look(h);
  const int gap = s.Gap();
  h.Sounds();
  // The gap is never in the last row or column: the cell down-right of it holds a tile.
  ASSERT_TRUE(TapCell(h, s, gap + 5)) << h.Why();
  EXPECT_EQ(Look(h).board, s.board);
  EXPECT_EQ(h.TextOf("scoretxt"), "0");
  EXPECT_TRUE(h.Sounds().empty());
  struct Slide {
    const char* from;
    int offset;  // the tapped cell, from the gap
  };
  for (const Slide& slide : {Slide{"right", 1}, Slide{"below", 4}}) {
    SCOPED_TRACE(slide.from);
    s = Look(h);
    const int g = s.Gap(), cell = g + slide.offset;
    ASSERT_TRUE(TapCell(h, s, cell)) << h.Why();
    const Seen after = Look(h);
    EXPECT_EQ(after.board[size_t(g)], s.board[size_t(cell)]);
    EXPECT_EQ(after.board[size_t(cell)], 0);
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"15move"});
  }
  EXPECT_EQ(h.TextOf("scoretxt"), "2");
  // A tile two cells away from the gap, in its row, stays.
  s = Look(h);
  const int g = s.Gap();
  const int far = g % 4 >= 2 ? g - 2 : g + 2;
  ASSERT_TRUE(TapCell(h, s, far));
  EXPECT_EQ(Look(h).board, s.board);
  EXPECT_EQ(h.TextOf("scoretxt"), "2");
}

TEST(Fifteen, PauseHidesTheBoardAndStopsTheClockPlayBringsBothBack) {
  test::GameHarness h;
  EnterFifteen(h);
  Seen s = Look(h);
  ASSERT_TRUE(TapCell(h, s, s.Gap() + 1));
  s = Look(h);
  h.Sounds();
  ASSERT_TRUE(h.Tap("pausebtn")) << h.Why();
  EXPECT_FALSE(h.Visible("ID-0"));
  EXPECT_FALSE(h.Visible("pausebtn"));
  EXPECT_TRUE(h.Visible("playbtn"));
  EXPECT_EQ(h.runtime().time.timeScale, 0.0);
  h.Advance(2);
  ASSERT_TRUE(h.Tap("playbtn")) << h.Why();
  EXPECT_EQ(h.Sounds(), (std::vector<std::string>{"click", "click"}));
  EXPECT_EQ(h.runtime().time.timeScale, 1.0);
  EXPECT_EQ(h.Pref("fifteenfirst"), "0");
  EXPECT_TRUE(h.Visible("pausebtn"));
  EXPECT_FALSE(h.Visible("playbtn"));
  EXPECT_EQ(Look(h).board, s.board);
  EXPECT_EQ(h.TextOf("scoretxt"), "1");
  EXPECT_EQ(h.Panel(), "MoreGames15Panel");
}

TEST(Fifteen, TheInstructionsCloseByTheirButtonOrTheBackKeyAndTheNextBackLeaves) {
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "back key");
    test::GameHarness h;
    EnterFifteen(h);
    const Seen s = Look(h);
    ASSERT_TRUE(h.Tap("InstructionBtn")) << h.Why();
    EXPECT_EQ(h.Panel(), "MoreGames15TutorialPanel");
    EXPECT_TRUE(h.Visible("FifteenInstructionPanel"));
    // The overlay takes the taps meant for the board beneath.
    TapCell(h, s, s.Gap() + 1);
    EXPECT_EQ(h.TextOf("scoretxt"), "0");
    if (byButton) {
      ASSERT_TRUE(h.Tap("InstructionClose")) << h.Why();
    } else {
      h.Back();
    }
    EXPECT_EQ(h.Panel(), "MoreGames15Panel");
    EXPECT_FALSE(h.Visible("FifteenInstructionPanel"));
    EXPECT_TRUE(h.Visible("FifteenCanvas"));
    EXPECT_EQ(Look(h).board, s.board);
    h.Back();
    EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
    EXPECT_FALSE(h.Visible("FifteenCanvas"));
  }
}

TEST(Fifteen, APausedPuzzleLeftByTheBackKeyLeavesTheClockRunning) {
  test::GameHarness h;
  EnterFifteen(h);
  ASSERT_TRUE(h.Tap("pausebtn"));
  ASSERT_EQ(h.runtime().time.timeScale, 0.0);
  h.Back();
  EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
  EXPECT_EQ(h.runtime().time.timeScale, 1.0);
  // Timed things of the app run again: the frame clock moves with real time.
  const double before = h.runtime().time.time;
  h.Advance(1);
  EXPECT_GT(h.runtime().time.time, before + 0.9);
}

TEST(Fifteen, SolvingShowsTheScoreKeepsTheBestAndANewGameStartsAtZero) {
  test::GameHarness h;
  EnterFifteen(h);
  EXPECT_EQ(h.TextOf("bestscoretxt"), "-");
  const Seen start = Look(h);
  const std::vector<int> taps = Solve(start.board);
  ASSERT_FALSE(taps.empty());
  for (size_t i = 0; i < taps.size(); ++i) {
    ASSERT_EQ(h.Panel(), "MoreGames15Panel") << "solved early, at tap " << i;
    ASSERT_TRUE(TapCell(h, Look(h), taps[i])) << h.Why();
  }
  const std::string n = std::to_string(taps.size());
  EXPECT_EQ(h.Panel(), "MoreGames15WinPanel");
  EXPECT_TRUE(h.Visible("FifteenWinPanel"));
  EXPECT_EQ(h.TextOf("scoretxt"), n);
  EXPECT_EQ(h.TextOf("finalscoretxt"), "Score = " + n);
  EXPECT_EQ(h.TextOf("finalbestscoretxt"), "Best Score = " + n);
  EXPECT_EQ(h.Pref("fifteenhighscore"), n);
  EXPECT_EQ(h.TextOf("bestscoretxt"), n);
  const std::vector<std::string> sounds = h.Sounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "levelcomplete");
  // A better best is not beaten by a worse game: the stored best stays.
  ASSERT_TRUE(h.Tap("Restart")) << h.Why();
  EXPECT_EQ(h.Panel(), "MoreGames15Panel");
  EXPECT_FALSE(h.Visible("FifteenWinPanel"));
  EXPECT_EQ(h.TextOf("scoretxt"), "0");
  EXPECT_EQ(h.TextOf("bestscoretxt"), n);
  EXPECT_NE(Look(h).board, Board{});
}

TEST(Fifteen, EnteringAgainResumesAfterPlayAndDealsOtherwise) {
  struct Case {
    const char* name;
    bool pauseAndPlay;  // before leaving
    bool leavePaused;
    bool resumes;
  };
  const Case cases[] = {{"left while playing", false, false, false},
                        {"paused and played, then left", true, false, true},
                        {"paused, played, paused again, then left", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameHarness h;
    EnterFifteen(h);
    Seen s = Look(h);
    ASSERT_TRUE(TapCell(h, s, s.Gap() + 1));
    if (c.pauseAndPlay) {
      ASSERT_TRUE(h.Tap("pausebtn"));
      ASSERT_TRUE(h.Tap("playbtn"));
    }
    s = Look(h);
    if (c.leavePaused) {
      ASSERT_TRUE(h.Tap("pausebtn"));
    }
    h.Back();
    ASSERT_TRUE(h.Tap("EnterFifteenGame")) << h.Why();
    EXPECT_EQ(h.TextOf("scoretxt"), c.resumes ? "1" : "0");
    if (c.resumes) {
      EXPECT_EQ(Look(h).board, s.board);
    }
    // The board is running again either way: the pause button is the one offered.
    EXPECT_TRUE(h.Visible("pausebtn"));
    EXPECT_FALSE(h.Visible("playbtn"));
    EXPECT_TRUE(h.Visible("ID-0"));
  }
}
