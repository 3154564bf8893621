// Duel through taps on both halves of the real scene: the shared question, penalties and
// negative scores, the 0.1 s gate, the progress strip and the hand-off of both scores.
#include <set>

#include "drill_fixture.hpp"
#include "drills/duel/controller.hpp"
#include "platform/ui/widgets.hpp"

namespace drills_test {
namespace {

using drills::Range;

// Reads the open Duel panel afresh on every call and keeps nothing, so a slot taken before the
// question changes is stale after it; tests store the slot when several presses belong to one
// question.
struct DuelScreen {
  DrillScene& s;
  const ModeRow& e;
  std::string Opt(int player, int i) const { return nb::Str("P", player, "Option", i); }
  std::vector<int> Options(int player) const {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) out.push_back(std::stoi(s.Text(e, Opt(player, i))));
    return out;
  }
  Reading Read(int player = 1) const {
    return ReadChoiceQuestion(e, s.Text(e, "QuestionTextP" + std::to_string(player)));
  }
  // Looks at player 1's half only. The slot serves both players because the halves show the same
  // numbers in the same places, which the ranges test checks. -1 means no option carries the
  // answer.
  int RightSlot() const {
    const auto opts = Options(1);
    for (int i = 0; i < 4; ++i)
      if (opts[size_t(i)] == Read().asked) return i;
    return -1;
  }
  // k from 1 to 3 gives the three wrong slots: with the right one at 2 they are 3, 0 and 1. A k of
  // 4 would come back to the right one.
  int WrongSlot(int k = 1) const { return (RightSlot() + k) % 4; }
  void Press(int player, int i) const { s.Tap(e, Opt(player, i)); }
  nb::GameObject* Option(int player, int i) const { return s.Object(e, Opt(player, i)); }
  int Score(int player) const { return std::stoi(s.Text(e, "Player" + std::to_string(player) + "ScoreText")); }
  int MarksLit() const {
    int lit = 0;
    nb::GameObject* strip = s.Object(e, "ProgressParent");
    for (size_t i = 0; i < 10; ++i) lit += strip->Child(i)->Child(0)->activeSelf() ? 1 : 0;
    return lit;
  }
};

// Operand and distractor ranges per operation and level, as the Duel promises them.
struct DuelRanges {
  Range first, second, distractor;  // Division: quotient, divisor
};
// level is 0 to 2 for Easy, Medium and Hard. For division the dividend has no range of its own,
// being quotient times divisor: Hard runs from 10 * 10 = 100 to 29 * 19 = 551.
DuelRanges Expected(Operation op, int level) {
  static const DuelRanges add[3] = {
      {{1, 8}, {1, 14}, {1, 14}}, {{5, 19}, {20, 49}, {20, 69}}, {{30, 49}, {30, 89}, {30, 199}}};
  static const DuelRanges sub[3] = {
      {{7, 14}, {1, 6}, {1, 14}}, {{20, 39}, {5, 19}, {15, 39}}, {{40, 99}, {20, 39}, {25, 99}}};
  static const DuelRanges mul[3] = {
      {{1, 9}, {1, 9}, {1, 69}}, {{10, 29}, {1, 9}, {10, 199}}, {{10, 29}, {10, 29}, {100, 899}}};
  static const DuelRanges div[3] = {
      {{1, 9}, {1, 9}, {1, 9}}, {{5, 19}, {5, 14}, {5, 19}}, {{10, 29}, {10, 19}, {10, 29}}};
  switch (op) {
    case Operation::Subtract: return sub[level];
    case Operation::Multiply: return mul[level];
    case Operation::Divide: return div[level];
    default: return add[level];
  }
}

class DuelRows : public ::testing::TestWithParam<const char*> {};

TEST_P(DuelRows, BothHalvesShowOneQuestionFromTheModulesRanges) {
  const ModeRow& e = Row(GetParam());
  const char* levels[] = {"Easy", "Medium", "Hard"};
  for (int level = 0; level < 3; ++level) {
    DrillScene s(31u + unsigned(level), 0.05);
    s.SetLevel(e.module, levels[level]);
    s.Open(e);
    DuelScreen d{s, e};
    const DuelRanges want = Expected(e.operation, level);
    for (int q = 1; q <= 10; ++q) {
      const std::string where = std::string(GetParam()) + " " + levels[level] + " q" + std::to_string(q);
      const Reading r = d.Read(1);
      ASSERT_TRUE(r.ok) << where << " \"" << s.Text(e, "QuestionTextP1") << "\"";
      EXPECT_EQ(s.Text(e, "QuestionTextP1"), s.Text(e, "QuestionTextP2")) << where;
      EXPECT_EQ(d.Options(1), d.Options(2)) << where << ": same numbers in the same places";
      const auto opts = d.Options(1);
      // Four distinct values, of which exactly one is right, so no question has two acceptable
      // presses.
      EXPECT_EQ(std::set<int>(opts.begin(), opts.end()).size(), 4u) << where;
      EXPECT_EQ(std::count(opts.begin(), opts.end(), r.asked), 1) << where;
      // Here the asked value is the quotient: 42 ÷ 7 asks for 6, which is checked against the
      // first range, and 7 against the second. The product check rules out a remainder.
      if (e.operation == Operation::Divide) {
        EXPECT_TRUE(want.first.Contains(r.asked)) << where;
        EXPECT_TRUE(want.second.Contains(r.num2)) << where;
        EXPECT_EQ(r.num1, r.asked * r.num2) << where;
      } else {
        EXPECT_TRUE(want.first.Contains(r.num1)) << where;
        EXPECT_TRUE(want.second.Contains(r.num2)) << where;
      }
      // The ranges alone guarantee this: the smallest cases are 7 - 6, 20 - 19 and 40 - 39, each
      // 1.
      if (e.operation == Operation::Subtract) {
        EXPECT_GE(r.asked, 1) << where;
      }
      // The right answer is left out because it may lie outside the distractor range: Easy
      // addition reaches 8 + 14 = 22, past 14.
      for (int v : opts)
        if (v != r.asked) {
          EXPECT_TRUE(want.distractor.Contains(v)) << where << " distractor " << v;
        }
      // The strip counts the question on screen, so q marks are lit before question q is answered.
      EXPECT_EQ(d.MarksLit(), q) << where;
      d.Press(q % 2 ? 1 : 2, d.RightSlot());
      s.drive.Advance(0.45);
    }
    EXPECT_TRUE(s.Results(e)->activeInHierarchy());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDuel, DuelRows,
                         ::testing::Values("AdditionDuel", "SubstractDuel", "MultiplyDuel", "DivisionDuel"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Duel, PlayerTwoSitsAcrossTheTable) {
  const ModeRow& e = Row("AdditionDuel");
  DrillScene s;
  s.Open(e);
  EXPECT_FLOAT_EQ(s.Object(e, "Player2Half")->transform.rotation, 180.f);
  EXPECT_FLOAT_EQ(s.Object(e, "Player1Half")->transform.rotation, 0.f);
  // Player 2's option 0 sits at the far right of the top half, as seen from below.
  const auto p20 = s.rt.PlacementOf(*s.Object(e, "P2Option0")).CenterPixels();
  const auto p23 = s.rt.PlacementOf(*s.Object(e, "P2Option3")).CenterPixels();
  const auto p10 = s.rt.PlacementOf(*s.Object(e, "P1Option0")).CenterPixels();
  // Player 2's half is turned by 180 degrees, so its slots run from right to left on the screen.
  EXPECT_GT(p20.x, p23.x);
  EXPECT_LT(p20.y, p10.y);
}

TEST(Duel, AWrongPressCostsThePresserAndTheOtherCanStillScore) {
  const ModeRow& e = Row("SubstractDuel");
  DrillScene s;
  s.Open(e);
  DuelScreen d{s, e};
  const int right = d.RightSlot(), wrong = d.WrongSlot(1), wrong2 = d.WrongSlot(2);
  d.Press(1, wrong);
  // The second wrong press still sounds and marks its option; only the score stays at -1.
  d.Press(1, wrong2);
  EXPECT_EQ(d.Score(1), -1) << "one point per question, however many wrong presses";
  EXPECT_EQ(s.TakeSounds(), (std::vector<std::string>{"false", "false"}));
  // On an option, child 1 is the right mark, child 2 the wrong mark and child 3 the number.
  EXPECT_TRUE(d.Option(1, wrong)->Child(2)->activeSelf());
  EXPECT_TRUE(d.Option(1, wrong2)->Child(2)->activeSelf());
  EXPECT_FALSE(d.Option(2, wrong)->Child(2)->activeSelf()) << "the other half shows no mark";
  EXPECT_EQ(d.Option(1, wrong)->Child(3)->GetComponent<nb::Text>()->color, nb::Colors::Black);
  d.Press(2, right);
  EXPECT_EQ(d.Score(2), 1);
  EXPECT_EQ(d.Score(1), -1);
  EXPECT_TRUE(d.Option(2, right)->Child(1)->activeSelf());
  EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"true"});
  // The settling press lights the next step at once, with no time advanced in between by the test.
  EXPECT_EQ(d.MarksLit(), 2);

  s.drive.Advance(0.15);  // next question is up
  const int r2 = d.RightSlot();
  d.Press(1, d.WrongSlot());
  d.Press(1, r2);  // settles, but earns nothing after a wrong press
  EXPECT_EQ(d.Score(1), -2);
  EXPECT_EQ(d.Score(2), 1);
  EXPECT_EQ(d.MarksLit(), 3);
}

TEST(Duel, PressesRightAfterASettlingPressAreIgnored) {
  const ModeRow& e = Row("MultiplyDuel");
  DrillScene s;
  s.Open(e);
  DuelScreen d{s, e};
  const int right = d.RightSlot();
  d.Press(1, right);
  s.TakeSounds();
  // The very next frames, still inside 0.1 s: player 2 presses anything.
  for (int i = 0; i < 2; ++i) d.Press(2, i);
  EXPECT_TRUE(s.TakeSounds().empty());
  // Had the presses counted, the score would have left 0, since the first of them is either right
  // or wrong.
  EXPECT_EQ(d.Score(2), 0);
  s.drive.Advance(0.1);
  d.Press(2, d.WrongSlot());
  EXPECT_EQ(d.Score(2), -1) << "accepted again once the next question is made";
}

TEST(Duel, ScoresGoBelowZeroAndBothReachTheResultsPanel) {
  const ModeRow& e = Row("DivisionDuel");
  DrillScene s;
  s.Open(e);
  DuelScreen d{s, e};
  for (int q = 1; q <= 10; ++q) {
    // A wrong press leaves the question open, so player 1 can still score on it: ten rounds end at
    // 10 and -10.
    d.Press(2, d.WrongSlot());
    d.Press(1, d.RightSlot());
    // No wait after the tenth: the results are expected as soon as the last press settles the
    // game.
    if (q < 10) s.drive.Advance(0.45);
  }
  // In a duel Correct carries player 1's score and Wrong player 2's, with SingleOrDual set to
  // Duel.
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 10);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), -10);
  EXPECT_EQ(s.rt.prefs.GetString("SingleOrDual"), "Duel");
  EXPECT_EQ(d.MarksLit(), 10);
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  EXPECT_EQ(s.drive.Text(s.InResults(e, "RightAnsText")), "Player 1 = 10");
  EXPECT_EQ(s.drive.Text(s.InResults(e, "WrongAnsText")), "Player 2 = -10");
  EXPECT_EQ(s.Text(e, "Player2ScoreText"), "-10");

  // Restart: a fresh duel on the same panel, strip cleared but for the first step.
  ASSERT_TRUE(s.TapRestart(e));
  EXPECT_EQ(int(s.Status()), e.panel);
  EXPECT_EQ(d.Score(1), 0);
  EXPECT_EQ(d.Score(2), 0);
  EXPECT_EQ(d.MarksLit(), 1);
  // The controller outlives the restart: it counts the finished duel, not the one just begun.
  EXPECT_EQ(s.Controller<drills::DuelGame>(e).GamesOver(), 1);
}

}  // namespace
}  // namespace drills_test
