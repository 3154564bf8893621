// Test and Time through taps on the real scene: equations from the module's ranges, the one
// counted wrong press, the gate, and Time's countdown with its guard.
#include "drill_fixture.hpp"
#include "drills/true_or_false/controller.hpp"
#include "drills/true_or_false/data.hpp"

namespace drills_test {
namespace {

using drills::Range;

struct Equation {
  bool ok = false;
  int num1 = 0, num2 = 0, shown = 0;
};

// Judges and presses by the equation on screen at that moment, so the tests need no access to the
// game's own idea of the answer. It holds references, so the scene and the row must outlive it.
struct TfScreen {
  DrillScene& s;
  const ModeRow& e;
  Equation Read() const {
    Equation q;
    std::vector<int> n;
    // A text that does not parse gives ok = false and zeros; a caller that uses the numbers should
    // check ok first.
    if (!Scan(s.Text(e, "QuestionText"), std::string("#") + drills::OperatorText(e.operation) + "# = #", n)) return q;
    q = {true, n[0], n[1], n[2]};
    return q;
  }
  bool Holds() const {
    const Equation q = Read();
    return drills::Apply(e.operation, q.num1, q.num2) == q.shown;
  }
  void PressRight() const { s.Tap(e, Holds() ? "TrueBtn" : "FalseBtn"); }
  void PressWrong() const { s.Tap(e, Holds() ? "FalseBtn" : "TrueBtn"); }
  std::string Progress() const { return s.Text(e, "ProgressText"); }
};

struct TfRanges {
  Range first, second, falseResult;  // Division: quotient, divisor, raise above the quotient
};
// The level is 0, 1 or 2 for Easy, Medium and Hard, and it indexes the tables without a check.
// Addition is reached through the default branch.
TfRanges Expected(Operation op, int level) {
  static const TfRanges add[3] = {
      {{1, 8}, {1, 14}, {1, 19}}, {{5, 19}, {20, 49}, {10, 39}}, {{30, 49}, {30, 89}, {30, 99}}};
  // The lowest first number lies one above the highest second number at each level (7 and 6, 20
  // and 19, 40 and 39), so a difference is at least 1.
  static const TfRanges sub[3] = {
      {{7, 14}, {1, 6}, {1, 14}}, {{20, 39}, {5, 19}, {10, 39}}, {{40, 99}, {20, 39}, {20, 99}}};
  static const TfRanges mul[3] = {
      {{1, 9}, {1, 9}, {1, 79}}, {{10, 29}, {1, 9}, {10, 299}}, {{10, 29}, {10, 29}, {100, 899}}};
  // The third range is added to the quotient: on Easy, 42 divided by 7 may falsely show 7 to 15,
  // which is 6 plus 1 to 9.
  static const TfRanges div[3] = {{{1, 9}, {1, 9}, {1, 9}}, {{5, 19}, {5, 14}, {1, 9}}, {{10, 29}, {10, 19}, {1, 9}}};
  switch (op) {
    case Operation::Subtract: return sub[level];
    case Operation::Multiply: return mul[level];
    case Operation::Divide: return div[level];
    default: return add[level];
  }
}

class TrueFalseRows : public ::testing::TestWithParam<const char*> {};

TEST_P(TrueFalseRows, EquationsComeFromTheModulesRangesAndAreJudgedByWhatTheyShow) {
  const ModeRow& e = Row(GetParam());
  const char* levels[] = {"Easy", "Medium", "Expert"};  // any other text plays Hard
  // Counted over all levels and games, 60 equations for each row, since a single game could by
  // chance lean heavily to one side.
  int trueSeen = 0, falseSeen = 0;
  for (int level = 0; level < 3; ++level) {
    DrillScene s(77u + unsigned(level), 0.05);
    s.SetLevel(e.module, levels[level]);
    s.Open(e);
    TfScreen t{s, e};
    const TfRanges want = Expected(e.operation, level);
    // The second game starts through Restart, so a replay has to keep to the same ranges and begin
    // its counts again.
    for (int game = 0; game < 2; ++game) {
      for (int q = 1; q <= 10; ++q) {
        const std::string where = std::string(GetParam()) + " " + levels[level] + " q" + std::to_string(q);
        const Equation eq = t.Read();
        ASSERT_TRUE(eq.ok) << where << " \"" << s.Text(e, "QuestionText") << "\"";
        if (e.operation == Operation::Divide) {
          // An assertion, because the quotient below means nothing when the division leaves a
          // remainder.
          ASSERT_EQ(eq.num1 % eq.num2, 0) << where << ": divides whole";
          const int quotient = eq.num1 / eq.num2;
          EXPECT_TRUE(want.first.Contains(quotient)) << where;
          EXPECT_TRUE(want.second.Contains(eq.num2)) << where;
          // For 42 divided by 7, a shown 9 is 3 above the quotient and passes, while a shown 5
          // gives -1 and fails.
          EXPECT_TRUE(eq.shown == quotient || want.falseResult.Contains(eq.shown - quotient)) << where;
        } else {
          EXPECT_TRUE(want.first.Contains(eq.num1)) << where;
          EXPECT_TRUE(want.second.Contains(eq.num2)) << where;
          const int result = drills::Apply(e.operation, eq.num1, eq.num2);
          EXPECT_TRUE(eq.shown == result || want.falseResult.Contains(eq.shown)) << where << " shows " << eq.shown;
          if (e.operation == Operation::Subtract) {
            EXPECT_GE(result, 1) << where;
          }
        }
        (t.Holds() ? trueSeen : falseSeen)++;
        EXPECT_EQ(t.Progress(), std::to_string(q) + "/10") << where;
        t.PressRight();
        // Slightly longer than the 0.4 s transition, during which presses are ignored.
        s.drive.Advance(0.45);
      }
      EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 10);
      ASSERT_TRUE(s.TapRestart(e));
      s.drive.Advance(1.1);
    }
  }
  // Both kinds of equation must turn up; a game that showed just true ones would pass every range
  // check above.
  EXPECT_GT(trueSeen, 5);
  EXPECT_GT(falseSeen, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryTestAndTime, TrueFalseRows,
                         ::testing::Values("AdditionTest", "SubstractTest", "MultiplyTest", "DivisionTest",
                                           "AdditionTime", "SubstractTime"),
                         [](const auto& info) { return std::string(info.param); });

TEST(TrueOrFalse, OneWrongPressCountsTheRestAreIgnored) {
  for (const char* name : {"MultiplyTest", "SubstractTime"}) {
    const ModeRow& e = Row(name);
    DrillScene s;
    s.Open(e);
    TfScreen t{s, e};
    // The button is noted before the press, because the mark is looked up on it afterwards.
    const std::string wrongBtn = t.Holds() ? "FalseBtn" : "TrueBtn";
    t.PressWrong();
    EXPECT_EQ(s.Text(e, "FalseText"), "1") << name;
    EXPECT_TRUE(s.Object(e, wrongBtn)->Child(2)->activeSelf()) << name << ": wrong mark";
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"false"}) << name;
    t.PressWrong();
    EXPECT_TRUE(s.TakeSounds().empty()) << name << ": the second wrong press is silent";
    EXPECT_EQ(s.Text(e, "FalseText"), "1") << name;
    t.PressRight();
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"true"}) << name;
    // The right press moves the game on, but after a counted wrong press it earns no point, so
    // TrueText stays at 0.
    EXPECT_EQ(t.Progress(), "2/10") << name;
    EXPECT_EQ(s.Text(e, "TrueText"), "0") << name;
    // Inside the 0.4 s transition every press is ignored.
    t.PressWrong();
    t.PressRight();
    EXPECT_TRUE(s.TakeSounds().empty()) << name;
    EXPECT_EQ(t.Progress(), "2/10") << name;
    s.drive.Advance(0.4);
    EXPECT_FALSE(s.Object(e, "TrueBtn")->Child(1)->activeSelf() || s.Object(e, "FalseBtn")->Child(1)->activeSelf())
        << name << ": marks hidden on the new question";
    t.PressRight();
    EXPECT_EQ(s.Text(e, "TrueText"), "1") << name;
  }
}

TEST(TrueOrFalse, TestGameOverWritesTheCounts) {
  const ModeRow& e = Row("DivisionTest");
  DrillScene s;
  s.Open(e);
  TfScreen t{s, e};
  for (int q = 1; q <= 10; ++q) {
    // The even questions get a wrong press first, which makes five wrong and five right.
    if (q % 2 == 0) t.PressWrong();
    t.PressRight();
    if (q < 10) s.drive.Advance(0.45);
  }
  // Settling the tenth question still raises the counter, so a finished game reads 11/10.
  EXPECT_EQ(t.Progress(), "11/10");
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 5);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 5);
  EXPECT_EQ(s.rt.prefs.GetString("SingleOrDual"), "Single");
  EXPECT_EQ(s.drive.Text(s.InResults(e, "RightAnsText")), "Correct = 5");
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
}

const double kQuestionSeconds = drills::kSegmentSeconds * drills::kTimerSegments;

TEST(TimeMode, TheBarEmptiesFromItsLastSegmentAndTimeUpCountsWrong) {
  const ModeRow& e = Row("AdditionTime");
  DrillScene s;
  // Opens without the usual wait, so the times below are measured from a full bar.
  s.Open(e, 0);
  TfScreen t{s, e};
  nb::GameObject* bar = s.Object(e, "TimerParent");
  ASSERT_EQ(int(bar->ChildCount()), drills::kTimerSegments);
  s.drive.Advance(drills::kSegmentSeconds + 0.02);
  // A segment's first child becomes active when that segment is used up.
  EXPECT_TRUE(bar->Child(bar->ChildCount() - 1)->Child(0)->activeSelf()) << "the last segment goes first";
  EXPECT_FALSE(bar->Child(0)->Child(0)->activeSelf());
  // Brings the clock to 0.37 + 6.55 = 6.92 s, just short of the 7 s limit; the 0.12 s that follow
  // take it to 7.04 s.
  s.drive.Advance(kQuestionSeconds - drills::kSegmentSeconds - 0.1);
  EXPECT_EQ(t.Progress(), "1/10") << "not yet";
  s.drive.Advance(0.12);
  EXPECT_EQ(t.Progress(), "2/10");
  EXPECT_EQ(s.Text(e, "FalseText"), "1");
  EXPECT_TRUE(s.TakeSounds().empty()) << "a time-up is silent";
  s.drive.Advance(0.45);
  EXPECT_FALSE(bar->Child(bar->ChildCount() - 1)->Child(0)->activeSelf()) << "the new question's bar is full";

  // No press at all: every question runs out.
  s.drive.Advance(9 * (kQuestionSeconds + 0.4) + 1);
  // The wait before this covers nine more questions of 7 s with their 0.4 s transitions, plus a
  // second to spare.
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 0);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 10);
  EXPECT_EQ(s.drive.Text(s.InResults(e, "WrongAnsText")), "Wrong = 10");
  // A finished game stays finished, whatever time passes behind the results panel.
  s.drive.Advance(3 * kQuestionSeconds);
  EXPECT_EQ(t.Progress(), "11/10");
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 10);
  // The results must be reached exactly once; a timer still running behind the panel would end the
  // game again.
  EXPECT_EQ(s.Controller<drills::TrueFalseGame>(e).GamesOver(), 1);
}

TEST(TimeMode, ATimeUpNeverTouchesASettledQuestion) {
  const ModeRow& e = Row("SubstractTime");
  DrillScene s;
  s.Open(e, 0);
  TfScreen t{s, e};
  // A right press a moment before the bar runs out: the transition must not be cut into.
  s.drive.Advance(kQuestionSeconds - 0.1);
  t.PressRight();
  // The press came at 6.9 s, so the clock now stands at 7.2 s: past the end of the old bar but
  // still inside the transition. A timer left running would have counted a wrong answer or skipped
  // a question here.
  s.drive.Advance(0.3);
  EXPECT_EQ(t.Progress(), "2/10");
  EXPECT_EQ(s.Text(e, "FalseText"), "0");
  EXPECT_EQ(s.Text(e, "TrueText"), "1");
  s.drive.Advance(0.2);
  EXPECT_EQ(t.Progress(), "2/10") << "no question was skipped";
  // The tenth right press ends the game; the bar that was running may not reopen it.
  for (int q = 2; q <= 10; ++q) {
    t.PressRight();
    // There is no wait after the tenth press, so the results have to open at once.
    if (q < 10) s.drive.Advance(0.45);
  }
  ASSERT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  // Two full bars of time, enough for a leftover countdown to run out behind the results panel.
  s.drive.Advance(2 * kQuestionSeconds);
  EXPECT_EQ(t.Progress(), "11/10");
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 10);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 0);
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  EXPECT_EQ(s.Controller<drills::TrueFalseGame>(e).GamesOver(), 1);
}

TEST(TimeMode, AQuestionWithACountedWrongPressIsCountedOnceWhenTimeRunsOut) {
  const ModeRow& e = Row("AdditionTime");
  DrillScene s;
  s.Open(e, 0);
  TfScreen t{s, e};
  t.PressWrong();
  EXPECT_EQ(s.Text(e, "FalseText"), "1");
  // The question stays open after the wrong press, so the bar runs out on it. The time-up moves
  // the game on without adding a second wrong answer.
  s.drive.Advance(kQuestionSeconds);
  EXPECT_EQ(t.Progress(), "2/10");
  EXPECT_EQ(s.Text(e, "FalseText"), "1");
  // Over a whole game of wrong presses and time-ups the counts add up to ten.
  for (int q = 2; q <= 10; ++q) {
    s.drive.Advance(0.45);
    t.PressWrong();
    s.drive.Advance(kQuestionSeconds);
  }
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 0);
  // Each of the ten questions had both a wrong press and a time-up; counting both would give 20.
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 10);
}

}  // namespace
}  // namespace drills_test
