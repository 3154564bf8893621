// The 2048 game as a child plays it: strokes on the board (and arrow keys), the end panels and
// the back key. Boards are laid out by writing the cells' numbers, then played through the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "minigames/game2048/tile.hpp"
#include "play_helpers.hpp"
#include "support/game_harness.hpp"

namespace {

using mgtest::CellName;
using Board = std::array<int, 16>;  // row by row from the top left; 0 is an empty cell

const nb::Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};  // window directions, y down

Tile& CellAt(test::GameHarness& h, int index) { return *h.driver().Find(CellName(index))->GetComponent<Tile>(); }

void SetBoard(test::GameHarness& h, const Board& b) { mgtest::SetBoard2048(h, b); }

// What the cells show: the number, or "" for an empty cell.
std::vector<std::string> Shown(test::GameHarness& h) {
  std::vector<std::string> out;
  for (int i = 0; i < 16; ++i) out.push_back(h.TextOf(CellName(i)));
  return out;
}

int Filled(test::GameHarness& h) {
  const std::vector<std::string> s = Shown(h);
  return int(std::count_if(s.begin(), s.end(), [](const std::string& t) { return !t.empty(); }));
}

void Enter(test::GameHarness& h) {
  ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel")) << h.Why();
  ASSERT_TRUE(h.Tap("Enter2048Game")) << h.Why();
  h.Sounds();
}

void SwipeAndSettle(test::GameHarness& h, nb::Vec2 dir) {
  ASSERT_TRUE(h.driver().Swipe("Board2048", dir)) << h.Why();
  h.Advance(0.6);
}

int Count(const std::vector<std::string>& sounds, const std::string& clip) {
  return int(std::count(sounds.begin(), sounds.end(), clip));
}

double Luminance(nb::Color c) {
  auto channel = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(nb::Color a, nb::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(Game2048, EnteringShowsAFreshBoardOfTwoTilesAndAZeroScore) {
  test::GameHarness h;
  EXPECT_EQ(h.Pref("HighScore"), "0");  // the best-score key exists from the start
  Enter(h);
  EXPECT_EQ(h.Panel(), "MoreGames2048Panel");
  EXPECT_EQ(Filled(h), 2);
  for (const std::string& t : Shown(h)) EXPECT_TRUE(t.empty() || t == "2" || t == "4") << t;
  EXPECT_EQ(h.TextOf("ScoreText"), "0");
  EXPECT_EQ(h.TextOf("HighScoreText"), "0");
  EXPECT_FALSE(h.Visible("WinPanel2048"));
  EXPECT_FALSE(h.Visible("GameOverPanel2048"));
}

// One line moved by a stroke: the other rows (or columns) are empty, so the only other number
// afterwards is the one new tile.
TEST(Game2048, LinesSettleWithOneMergePerCellAndScoreTheMergedValues) {
  struct Case {
    std::array<int, 4> line;  // row 0 left to right, or column 0 top to bottom
    bool column;
    nb::Vec2 dir;
    std::array<int, 4> after;
    int gained;
  };
  const Case cases[] = {
      {{2, 2, 2, 2}, false, kLeft, {4, 2, 2, 0}, 4},    {{2, 2, 2, 2}, false, kRight, {0, 2, 2, 4}, 4},
      {{4, 4, 2, 2}, false, kLeft, {8, 2, 2, 0}, 8},    {{2, 0, 2, 2}, false, kLeft, {4, 2, 0, 0}, 4},
      {{0, 2, 2, 0}, false, kLeft, {4, 0, 0, 0}, 4},    {{0, 0, 0, 2}, false, kLeft, {2, 0, 0, 0}, 0},
      {{4, 2, 2, 0}, false, kRight, {0, 0, 4, 4}, 4},   {{2, 2, 4, 8}, false, kLeft, {4, 4, 8, 0}, 4},
      {{2, 2, 2, 0}, true, kUp, {4, 2, 0, 0}, 4},       {{2, 2, 2, 0}, true, kDown, {0, 0, 2, 4}, 4},
      {{8, 8, 16, 16}, true, kDown, {0, 8, 8, 32}, 32},
  };
  test::GameHarness h;
  Enter(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line[0] << "," << c.line[1] << "," << c.line[2] << "," << c.line[3]
                                    << (c.column ? " column" : " row"));
    ASSERT_TRUE(h.Tap("NewGame2048")) << h.Why();
    Board b{};
    for (size_t i = 0; i < 4; ++i) b[c.column ? i * 4 : i] = c.line[i];
    SetBoard(h, b);
    SwipeAndSettle(h, c.dir);
    int expectedFilled = 1;
    for (size_t i = 0; i < 4; ++i) {
      const std::string cell = CellName(int(c.column ? i * 4 : i));
      if (c.after[i] != 0) {
        EXPECT_EQ(h.TextOf(cell), std::to_string(c.after[i])) << cell;
        ++expectedFilled;
      }
    }
    EXPECT_EQ(Filled(h), expectedFilled);
    EXPECT_EQ(h.TextOf("ScoreText"), std::to_string(c.gained));
  }
}

TEST(Game2048, AStrokeThatMovesNothingSpawnsNothingButStillSounds) {
  test::GameHarness h;
  Enter(h);
  SetBoard(h, {2, 0, 0, 0, 4, 0, 0, 0, 8, 2, 0, 0, 0, 0, 0, 0});
  const std::vector<std::string> before = Shown(h);
  SwipeAndSettle(h, kLeft);
  EXPECT_EQ(Shown(h), before);
  EXPECT_EQ(Count(h.Sounds(), "2048move"), 1);
  EXPECT_EQ(h.TextOf("ScoreText"), "0");
}

TEST(Game2048, TheFirst2048WinsOnceAndTheGameGoesOnAfterContinue) {
  test::GameHarness h;
  Enter(h);
  SetBoard(h, {1024, 1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  SwipeAndSettle(h, kLeft);
  EXPECT_EQ(h.TextOf("Tile00"), "2048");
  EXPECT_TRUE(h.Visible("WinPanel2048"));
  EXPECT_EQ(h.Panel(), "MoreGames2048GameWinPanel");
  EXPECT_EQ(Count(h.Sounds(), "levelcomplete"), 1);
  EXPECT_EQ(Filled(h), 2);         // the winning move still brought its new tile
  h.driver().Key(nb::Key::Right);  // the board is held while the panel is up
  h.Advance(0.6);
  EXPECT_EQ(h.TextOf("Tile00"), "2048");

  ASSERT_TRUE(h.Tap("Continue")) << h.Why();
  EXPECT_FALSE(h.Visible("WinPanel2048"));
  EXPECT_EQ(h.Panel(), "MoreGames2048Panel");
  SetBoard(h, {2048, 0, 0, 0, 1024, 1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  h.Sounds();
  SwipeAndSettle(h, kLeft);
  EXPECT_EQ(h.TextOf("Tile10"), "2048");
  EXPECT_FALSE(h.Visible("WinPanel2048"));
  EXPECT_EQ(h.Panel(), "MoreGames2048Panel");
  EXPECT_EQ(Count(h.Sounds(), "levelcomplete"), 0);
  EXPECT_EQ(h.TextOf("ScoreText"), "4096");
}

TEST(Game2048, AFullBoardLosesOnlyWithoutAnEqualPair) {
  struct Case {
    const char* name;
    Board board;  // the stroke is to the left: row 3 merges 16 + 16 and frees the last cell
    bool lost;
  };
  const Case cases[] = {
      {"no pair left", {2, 4, 2, 4, 4, 2, 4, 2, 8, 16, 8, 16, 16, 16, 64, 128}, true},
      {"an upright pair left", {2, 4, 2, 4, 4, 2, 4, 2, 4, 16, 8, 16, 16, 16, 64, 128}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameHarness h;
    Enter(h);
    SetBoard(h, c.board);
    SwipeAndSettle(h, kLeft);
    EXPECT_EQ(Filled(h), 16);
    EXPECT_EQ(h.Visible("GameOverPanel2048"), c.lost);
    EXPECT_EQ(h.Panel(), c.lost ? "MoreGames2048GameOverPanel" : "MoreGames2048Panel");
    if (!c.lost) continue;
    EXPECT_EQ(h.TextOf("GameOverScoreText"), "32");
    EXPECT_EQ(Count(h.Sounds(), "levelcomplete"), 1);
    ASSERT_TRUE(h.Tap("GameOverPanel2048/Restart")) << h.Why();
    EXPECT_FALSE(h.Visible("GameOverPanel2048"));
    EXPECT_EQ(h.Panel(), "MoreGames2048Panel");
    EXPECT_EQ(Filled(h), 2);
    EXPECT_EQ(h.TextOf("ScoreText"), "0");
    EXPECT_EQ(h.TextOf("HighScoreText"), "32");
  }
}

TEST(Game2048, StrokesAndKeysWhileTilesSlideAreIgnored) {
  test::GameHarness h;
  Enter(h);
  SetBoard(h, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(h.driver().Swipe("Board2048", kLeft));
  EXPECT_NE(h.TextOf("Tile00"), "2");  // still on its way
  // A quick stroke and an arrow key, both over before the tile arrives.
  ASSERT_TRUE(h.driver().Drag("Board2048", {0, 200}, 0.03));
  h.driver().Key(nb::Key::Down);
  h.Advance(0.6);
  EXPECT_EQ(h.TextOf("Tile00"), "2");
  EXPECT_EQ(Filled(h), 2);
  EXPECT_EQ(Count(h.Sounds(), "2048move"), 1);

  // A stroke begun while sliding and ended after it is not measured from the earlier stroke.
  SetBoard(h, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const nb::Vec2 c = h.runtime().PlacementOf(*h.driver().Find("Board2048")).CenterPixels();
  ASSERT_TRUE(h.driver().Swipe("Board2048", kLeft));
  h.runtime().input.Queue({nb::InputEvent::Kind::PointerDown, 0, c});
  h.Advance(0.5);
  h.runtime().input.Queue({nb::InputEvent::Kind::PointerUp, 0, c + nb::Vec2{0, 300}});
  h.Advance(0.6);
  EXPECT_EQ(h.TextOf("Tile00"), "2");
  EXPECT_EQ(Count(h.Sounds(), "2048move"), 1);
}

// A single 2 in the second row and column: each direction leaves it in a different cell.
TEST(Game2048, StrokesCountFromFiftyOnePixelsAndUnderOneAndAHalfSeconds) {
  struct Case {
    nb::Vec2 delta;  // window pixels, y down
    double seconds;
    const char* cellAfter;  // where the 2 ends; Tile11 when nothing moved
  };
  const Case cases[] = {
      {{60, 0}, 1.0, "Tile13"}, {{-60, 0}, 0.2, "Tile10"}, {{0, -60}, 0.2, "Tile01"},   {{0, 60}, 0.2, "Tile31"},
      {{50, 0}, 0.2, "Tile11"}, {{51, 0}, 0.2, "Tile13"},  {{49, 0}, 0.2, "Tile11"},    {{60, 0}, 1.5, "Tile11"},
      {{60, 0}, 1.4, "Tile13"}, {{40, 40}, 0.2, "Tile31"}, {{-40, -40}, 0.2, "Tile01"}, {{40, -40}, 0.2, "Tile01"},
  };
  test::GameHarness h;
  Enter(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.delta.x << ", " << c.delta.y << ") in " << c.seconds << " s");
    Board b{};
    b[5] = 2;
    SetBoard(h, b);
    h.Sounds();
    ASSERT_TRUE(h.driver().Drag("Board2048", c.delta, c.seconds)) << h.Why();
    h.Advance(0.6);
    EXPECT_EQ(h.TextOf(c.cellAfter), "2");
    const bool moved = std::string(c.cellAfter) != "Tile11";
    EXPECT_EQ(Filled(h), moved ? 2 : 1);
    EXPECT_EQ(Count(h.Sounds(), "2048move"), moved ? 1 : 0);
  }
}

TEST(Game2048, ArrowKeysMoveLikeStrokes) {
  struct Case {
    nb::Key key;
    const char* cellAfter;
  };
  const Case cases[] = {
      {nb::Key::Left, "Tile10"}, {nb::Key::Right, "Tile13"}, {nb::Key::Up, "Tile01"}, {nb::Key::Down, "Tile31"}};
  test::GameHarness h;
  Enter(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(nb::KeyName(c.key));
    Board b{};
    b[5] = 2;
    SetBoard(h, b);
    h.driver().Key(c.key);
    h.Advance(0.6);
    EXPECT_EQ(h.TextOf(c.cellAfter), "2");
    EXPECT_EQ(Filled(h), 2);
  }
}

TEST(Game2048, TheBestScoreIsStoredTheMomentItIsPassedAndKeptAcrossGames) {
  test::TempFolder folder;
  {
    test::GameHarness h(folder.Options());
    Enter(h);
    SetBoard(h, {8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    SwipeAndSettle(h, kLeft);
    EXPECT_EQ(h.Pref("HighScore"), "16");  // mid-game, not at its end
    EXPECT_EQ(h.TextOf("HighScoreText"), "16");
    h.Tap("NewGame2048");
    SetBoard(h, {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    SwipeAndSettle(h, kLeft);
    EXPECT_EQ(h.TextOf("ScoreText"), "4");
    EXPECT_EQ(h.Pref("HighScore"), "16");
    EXPECT_EQ(h.TextOf("HighScoreText"), "16");
    h.Frames(1);  // the store reaches the disk at the end of a frame
  }
  test::GameHarness again(folder.Options());
  Enter(again);
  EXPECT_EQ(again.TextOf("HighScoreText"), "16");
}

TEST(Game2048, TheBackKeyLeavesTheGameAndEachPanelForTheHub) {
  struct Case {
    const char* name;
    Board board;
    const char* panel;  // shown before the back key, or "" for the board itself
  };
  const Case cases[] = {
      {"board", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {"win panel", {1024, 1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "WinPanel2048"},
      {"game-over panel", {2, 4, 2, 4, 4, 2, 4, 2, 8, 16, 8, 16, 16, 16, 64, 128}, "GameOverPanel2048"},
  };
  test::GameHarness h;
  ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(h.Tap("Enter2048Game")) << h.Why();
    SetBoard(h, c.board);
    SwipeAndSettle(h, kLeft);
    if (*c.panel) {
      ASSERT_TRUE(h.Visible(c.panel));
    }
    h.Back();
    EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
    EXPECT_TRUE(h.Visible("MoreGamesHomePanel"));
    EXPECT_FALSE(h.Visible("Canvas2048"));
  }
  // Coming back is a new game with no panel left over.
  ASSERT_TRUE(h.Tap("Enter2048Game"));
  EXPECT_FALSE(h.Visible("WinPanel2048"));
  EXPECT_FALSE(h.Visible("GameOverPanel2048"));
  EXPECT_EQ(Filled(h), 2) << testing::PrintToString(Shown(h));
  EXPECT_EQ(h.TextOf("ScoreText"), "0");
  h.Sounds();
  SwipeAndSettle(h, kLeft);  // and it takes moves again
  EXPECT_GE(Filled(h), 2);
  EXPECT_EQ(Count(h.Sounds(), "2048move"), 1);
}

TEST(Game2048, EveryTileFrom2To131072HasAReadableStyleAndUnknownNumbersAreReported) {
  test::GameHarness h;
  Enter(h);
  Tile& cell = CellAt(h, 0);
  nb::GameObject& square = *h.driver().Find("Tile00/NumberedCell");
  for (int v = 2; v <= 131072; v *= 2) {
    SCOPED_TRACE(v);
    cell.SetNumber(v);
    EXPECT_TRUE(h.Visible("Tile00/NumberedCell"));
    EXPECT_EQ(h.TextOf("Tile00"), std::to_string(v));
    const nb::Color tile = square.GetComponent<nb::Image>()->color;
    const nb::Color ink = square.GetComponentInChildren<nb::Text>(true)->color;
    EXPECT_GE(Contrast(tile, ink), 4.5);
  }
  EXPECT_FALSE(h.LogContains("Invalid tile number"));
  cell.SetNumber(8);
  const nb::Color eight = square.GetComponent<nb::Image>()->color;
  cell.SetNumber(12);
  EXPECT_TRUE(h.LogContains("Invalid tile number 12. Cannot apply style as this tile is not contained in tile list"));
  EXPECT_EQ(h.TextOf("Tile00"), "8");  // the old look stays
  EXPECT_TRUE(square.GetComponent<nb::Image>()->color == eight);
  cell.SetNumber(0);
  EXPECT_FALSE(h.Visible("Tile00/NumberedCell"));
  EXPECT_EQ(h.TextOf("Tile00"), "");
}

TEST(Game2048, TheCellsFillTheBoardInRowsFromTheTopLeft) {
  test::GameHarness h;
  Enter(h);
  nb::Runtime& rt = h.runtime();
  const nb::ScreenPlacement board = rt.PlacementOf(*h.driver().Find("Board2048"));
  const nb::Vec2 b0 = board.xf.Apply({0, 0}), b1 = board.xf.Apply(board.size);
  nb::Vec2 first{}, last{};
  for (int i = 0; i < 16; ++i) {
    const nb::ScreenPlacement p = rt.PlacementOf(*h.driver().Find(CellName(i)));
    const nb::Vec2 c = p.CenterPixels();
    if (i == 0) first = c;
    if (i == 15) last = c;
    EXPECT_GT(c.x, b0.x);
    EXPECT_LT(c.x, b1.x);
    EXPECT_GT(c.y, b0.y);
    EXPECT_LT(c.y, b1.y);
    if (i % 4) {
      EXPECT_GT(c.x, rt.PlacementOf(*h.driver().Find(CellName(i - 1))).CenterPixels().x) << i;
    }
    if (i >= 4) {
      EXPECT_GT(c.y, rt.PlacementOf(*h.driver().Find(CellName(i - 4))).CenterPixels().y) << i;
    }
  }
  // Equal cells spread over the whole tray: the corners sit as far from its edges as each other.
  EXPECT_NEAR(first.x - b0.x, b1.x - last.x, 1.0);
  EXPECT_NEAR(first.y - b0.y, b1.y - last.y, 1.0);
}
