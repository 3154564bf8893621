// Practice and Quiz through taps on the real scene: the question maker's ranges and text shapes
// for every module and difficulty, the four options, counting, the press gate, game over and
// restart.
#include <set>

#include "drill_fixture.hpp"
#include "drills/multiple_choice/controller.hpp"
#include "platform/ui/animator.hpp"
#include "platform/ui/widgets.hpp"

namespace drills_test {
namespace {

using drills::Range;

// Plays the choice screens by taps and compares what is on screen with ranges written out here,
// not taken from the game's own tables. Expected gives the ranges for an operation and level,
// Screen reads the question and options back from the texts, and CheckQuestion joins the two. The
// parameterised test runs this over whole games; the tests after it check counting, the pause
// between questions, the results and restarting. A right tap moves the game on, but the next
// question appears only 0.4 s later, so the tests let that time pass before they read it.
struct Ranges {
  Range first, second;             // Division: quotient, divisor. Power: base, exponent. Root: root.
  Range wrongPractice, wrongQuiz;  // Power: offsets above the power
};

// The ranges as the game promises them, per operation and level (Easy, Medium, Hard).
Ranges Expected(Operation op, int level) {
  // level indexes the rows directly and must be 0, 1 or 2. Each row lists first, second,
  // wrongPractice and wrongQuiz in that order.
  switch (op) {
    // Medium Quiz, 12 + ? = 37: 12 lies in 5..19 and the answer 25 in 20..49, while wrong options
    // may reach 69.
    case Operation::Add: {
      const Ranges r[3] = {{{1, 8}, {1, 14}, {1, 14}, {1, 14}},
                           {{5, 19}, {20, 49}, {20, 69}, {20, 69}},
                           {{30, 49}, {30, 89}, {30, 199}, {30, 199}}};
      return r[level];
    }
    // The lowest first number is one above the highest second at every level (7 and 6, 20 and 19,
    // 40 and 39), so a difference is at least 1.
    case Operation::Subtract: {
      const Ranges r[3] = {{{7, 14}, {1, 6}, {1, 14}, {1, 14}},
                           {{20, 39}, {5, 19}, {15, 39}, {15, 39}},
                           {{40, 99}, {20, 39}, {25, 99}, {25, 99}}};
      return r[level];
    }
    // A Quiz asks for the second factor, so its wrong options share that factor's range; Practice
    // draws them from a range sized for products.
    case Operation::Multiply: {
      const Ranges r[3] = {{{1, 9}, {1, 9}, {1, 69}, {1, 9}},
                           {{10, 29}, {1, 9}, {10, 199}, {1, 9}},
                           {{10, 29}, {10, 29}, {100, 899}, {10, 29}}};
      return r[level];
    }
    // Practice asks for the quotient and Quiz for the divisor, so the wrong options use the range
    // of the number asked.
    case Operation::Divide: {
      const Ranges r[3] = {{{1, 9}, {1, 9}, {1, 9}, {1, 9}},
                           {{5, 19}, {5, 14}, {5, 19}, {5, 14}},
                           {{10, 29}, {10, 19}, {10, 29}, {10, 19}}};
      return r[level];
    }
    // Wrong options are the power plus an offset: for 3 squared on Easy, 9 + 5 to 9 + 19, so 14 to
    // 28.
    case Operation::Power: {
      const Ranges r[3] = {
          {{1, 7}, {1, 3}, {5, 19}, {}}, {{1, 13}, {1, 3}, {10, 29}, {}}, {{1, 19}, {1, 4}, {10, 29}, {}}};
      return r[level];
    }
    case Operation::SquareRoot: {
      const Ranges r[3] = {{{1, 10}, {}, {1, 10}, {}}, {{1, 20}, {}, {1, 20}, {}}, {{1, 30}, {}, {1, 30}, {}}};
      return r[level];
    }
  }
  return {};
}

// Stored text -> the row it must select: no key reads as Easy, anything unknown as Hard.
struct LevelCase {
  const char* stored;  // nullptr: nothing stored
  int level;
};
const LevelCase kLevels[] = {{nullptr, 0}, {"Easy", 0}, {"Medium", 1}, {"Hard", 2}, {"hard", 2}};

// Reads the texts anew on each call, so a slot found before a tap may be wrong once the next
// question is up. Holds references, so the scene and row must outlive it.
struct Screen {
  DrillScene& s;
  const ModeRow& e;
  std::vector<int> Options() const {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) out.push_back(std::stoi(s.Text(e, "Option" + std::to_string(i))));
    return out;
  }
  Reading Read() const {
    // The exponent is a text object of its own, read only for Power; the other operations pass an
    // empty string.
    const std::string exponent = e.operation == Operation::Power ? s.Text(e, "QuestionText/Exponent") : "";
    return ReadChoiceQuestion(e, s.Text(e, "QuestionText"), exponent);
  }
  // Returns the slot whose number equals the answer worked out from the question text, or -1 when
  // none does.
  int RightSlot() const {
    const Reading r = Read();
    const auto opts = Options();
    for (int i = 0; i < 4; ++i)
      if (opts[size_t(i)] == r.asked) return i;
    return -1;
  }
  // The slot after the right one, wrapping from 3 to 0; it is wrong because the four options
  // differ.
  int WrongSlot() const { return (RightSlot() + 1) % 4; }
  void TapOption(int i) const { s.Tap(e, "Option" + std::to_string(i)); }
  nb::GameObject* Option(int i) const { return s.Object(e, "Option" + std::to_string(i)); }
};

void CheckQuestion(const Screen& sc, int level, const std::string& where) {
  const ModeRow& e = sc.e;
  const Ranges want = Expected(e.operation, level);
  const Reading r = sc.Read();
  ASSERT_TRUE(r.ok) << where << " shape of \"" << sc.s.Text(e, "QuestionText") << "\"";
  switch (e.operation) {
    case Operation::Divide: {
      // For 12 ÷ ? = 4 the shown 4 is the quotient and the asked 3 the divisor; for 12 ÷ 3 = ? the
      // asked 4 is the quotient.
      const int quotient = e.mode == Mode::Quiz ? r.shown : r.asked;
      const int divisor = e.mode == Mode::Quiz ? r.asked : r.num2;
      EXPECT_TRUE(want.first.Contains(quotient)) << where << " quotient " << quotient;
      EXPECT_TRUE(want.second.Contains(divisor)) << where << " divisor " << divisor;
      EXPECT_EQ(r.num1, quotient * divisor) << where << " divides whole";
      break;
    }
    case Operation::Power:
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply: {
      // Quiz hides the second operand, so it comes from the answer; Practice shows it.
      const int second = e.mode == Mode::Quiz ? r.asked : r.num2;
      EXPECT_TRUE(want.first.Contains(r.num1)) << where << " first " << r.num1;
      EXPECT_TRUE(want.second.Contains(second)) << where << " second " << second;
      if (e.operation == Operation::Subtract) {
        EXPECT_GE(e.mode == Mode::Quiz ? r.shown : r.asked, 1) << where;
      }
      break;
    }
    case Operation::SquareRoot: EXPECT_TRUE(want.first.Contains(r.asked)) << where << " root " << r.asked; break;
  }
  const auto opts = sc.Options();
  EXPECT_EQ(std::set<int>(opts.begin(), opts.end()).size(), 4u) << where << " options differ";
  int right = 0;
  const Range wrong = e.mode == Mode::Quiz ? want.wrongQuiz : want.wrongPractice;
  for (int i = 0; i < 4; ++i) {
    const int v = opts[size_t(i)];
    nb::GameObject* o = sc.Option(i);
    // Children 1 and 2 are the right and wrong marks and child 3 the number; checked on each
    // question, this shows that the marks of the last one were cleared.
    EXPECT_FALSE(o->Child(1)->activeSelf()) << where << " right mark hidden while new";
    EXPECT_FALSE(o->Child(2)->activeSelf()) << where << " wrong mark hidden while new";
    EXPECT_EQ(o->Child(3)->GetComponent<nb::Text>()->color, nb::Colors::White) << where;
    // The right option skips the range check: an Easy product of 81 lies outside 1..69.
    if (v == r.asked) {
      ++right;
      continue;
    }
    if (e.operation == Operation::Power) {
      EXPECT_TRUE(wrong.Contains(v - r.asked)) << where << " wrong option " << v << " above " << r.asked;
    } else {
      EXPECT_TRUE(wrong.Contains(v)) << where << " wrong option " << v;
    }
  }
  EXPECT_EQ(right, 1) << where << " exactly one right option";
}

// Every Practice and Quiz controller, at every stored difficulty, over two whole games.
class ChoiceRanges : public ::testing::TestWithParam<const char*> {};

TEST_P(ChoiceRanges, QuestionsKeepTheirRangesAndShapes) {
  const ModeRow* e = &Row(GetParam());
  {
    for (const LevelCase& lc : kLevels) {
      DrillScene s(1000u + unsigned(e->panel), 0.05);
      // Stored before the screen opens, as the first question is already checked against this
      // level.
      if (lc.stored) s.SetLevel(e->module, lc.stored);
      s.Open(*e);
      Screen sc{s, *e};
      for (int game = 0; game < 2; ++game) {
        for (int q = 1; q <= 10; ++q) {
          const std::string where = std::string(e->controller) + " " + (lc.stored ? lc.stored : "(none)") + " game " +
                                    std::to_string(game) + " q" + std::to_string(q);
          EXPECT_EQ(s.Text(*e, "ProgressText"), std::to_string(q) + "/10") << where;
          CheckQuestion(sc, lc.level, where);
          // An ASSERT inside CheckQuestion returns only from that function, so the test has to
          // stop itself.
          if (::testing::Test::HasFatalFailure()) return;
          const int slot = sc.RightSlot();
          ASSERT_GE(slot, 0) << where;
          sc.TapOption(slot);
          // Past the 0.4 s at which the next question appears; after the tenth there is none to
          // wait for.
          if (q < 10) s.drive.Advance(0.45);
        }
        ASSERT_TRUE(s.Results(*e)->activeInHierarchy()) << e->controller;
        ASSERT_TRUE(s.TapRestart(*e));
        s.drive.Advance(1.1);
      }
    }
  }
}

// The strings must match the controller names letter for letter. The last argument names each test
// after its controller, which gtest allows because the names are unique and hold only letters.
INSTANTIATE_TEST_SUITE_P(EveryRow, ChoiceRanges,
                         ::testing::Values("AdditionPractice", "SubstractPractice", "MultiplyPractice",
                                           "DivisionPractice", "RootPractice", "SquareRootPractice", "AdditionQuiz",
                                           "SubstarctQuiz", "MultiplyQuiz", "DivisionQuiz"),
                         [](const auto& info) { return std::string(info.param); });

// The rows used by the behaviour tests below: one per module and mode kind.
const char* const kPlayed[] = {"AdditionPractice", "SubstarctQuiz", "MultiplyQuiz",
                               "DivisionPractice", "RootPractice",  "SquareRootPractice"};

TEST(MultipleChoice, WrongTapsCountOncePerQuestionAndTheRightTapMovesOn) {
  for (const char* name : kPlayed) {
    const ModeRow& e = Row(name);
    DrillScene s;
    s.Open(e);
    Screen sc{s, e};
    // Three different slots: with right at 3, wrong is 0 and other is 1.
    const int right = sc.RightSlot(), wrong = sc.WrongSlot(), other = (right + 2) % 4;
    sc.TapOption(wrong);
    EXPECT_EQ(s.Text(e, "FalseText"), "1") << name;
    EXPECT_TRUE(sc.Option(wrong)->Child(2)->activeSelf()) << name;
    EXPECT_EQ(sc.Option(wrong)->Child(3)->GetComponent<nb::Text>()->color, nb::Colors::Black) << name;
    // Repeated and further wrong taps still mark, sound and vibrate, but FalseText stays at 1.
    sc.TapOption(wrong);
    sc.TapOption(other);
    EXPECT_EQ(s.Text(e, "FalseText"), "1") << name << ": only the first wrong tap counts";
    EXPECT_TRUE(sc.Option(other)->Child(2)->activeSelf()) << name;
    EXPECT_EQ(s.TakeSounds(), (std::vector<std::string>{"false", "false", "false"})) << name;
    EXPECT_EQ(s.backend.vibrations.size(), 3u) << name;
    EXPECT_EQ(s.Text(e, "ProgressText"), "1/10") << name << ": the question stays";

    sc.TapOption(right);
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"true"}) << name;
    // The counter moves at the tap, while the old question and its marks stay up until the change.
    EXPECT_EQ(s.Text(e, "ProgressText"), "2/10") << name;
    EXPECT_EQ(s.Text(e, "TrueText"), "0") << name << ": a question tapped wrong first is not right";
    EXPECT_TRUE(sc.Option(right)->Child(1)->activeSelf()) << name << ": right mark";
    s.drive.Advance(0.45);
    sc.TapOption(sc.RightSlot());
    EXPECT_EQ(s.Text(e, "TrueText"), "1") << name;
    EXPECT_EQ(s.Text(e, "ProgressText"), "3/10") << name;
  }
}

TEST(MultipleChoice, TapsDuringTheTransitionDoNothing) {
  const ModeRow& e = Row("AdditionQuiz");
  DrillScene s;
  s.Open(e);
  Screen sc{s, e};
  const std::string first = s.Text(e, "QuestionText");
  sc.TapOption(sc.RightSlot());
  // Drops the sound of the right tap, so the check below hears only the taps that follow.
  s.TakeSounds();
  for (int i = 0; i < 4; ++i) sc.TapOption(i);  // 8 frames, well inside 0.4 s
  EXPECT_TRUE(s.TakeSounds().empty());
  EXPECT_EQ(s.Text(e, "ProgressText"), "2/10");
  EXPECT_EQ(s.Text(e, "FalseText"), "0");
  EXPECT_EQ(s.Text(e, "QuestionText"), first) << "the old question stays until 0.4 s";
  s.drive.Advance(0.3);  // now past 0.4 s: the next question is up and taps count again
  sc.TapOption(sc.WrongSlot());
  EXPECT_EQ(s.Text(e, "FalseText"), "1");
  s.drive.Advance(0.5);
  nb::GameObject* q = s.Object(e, "QuestionText");
  EXPECT_FLOAT_EQ(q->transform.localScale.x, 1.f) << "the new question has grown back by 0.8 s";
}

TEST(MultipleChoice, TheTenthRightTapHandsTheCountsToTheResultsPanel) {
  const ModeRow& e = Row("MultiplyPractice");
  DrillScene s;
  s.Open(e);
  Screen sc{s, e};
  for (int q = 1; q <= 10; ++q) {
    // Each of these questions gets a wrong tap and then the right one, which leaves 3 wrong and 7
    // right.
    if (q <= 3) sc.TapOption(sc.WrongSlot());  // questions 1..3 count wrong
    const int slot = sc.RightSlot();
    sc.TapOption(slot);
    if (q < 10) {
      EXPECT_NE(int(s.Status()), game::RowOf(e.module).resultsPanel);
      s.drive.Advance(0.45);
    } else {
      EXPECT_FALSE(sc.Option(slot)->Child(1)->activeSelf()) << "no mark on the last tap";
    }
  }
  // The counter also steps on after the tenth question, so 11 marks a finished game.
  EXPECT_EQ(s.Text(e, "ProgressText"), "11/10");
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 7);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 3);
  EXPECT_EQ(s.rt.prefs.GetString("SingleOrDual"), "Single");
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  nb::GameObject* results = s.Results(e);
  ASSERT_TRUE(results->activeInHierarchy());
  EXPECT_TRUE(s.Panel(e)->activeInHierarchy()) << "the mode panel stays beneath";
  // The results panel read the keys as it was shown, so they were written first.
  EXPECT_EQ(s.drive.Text(s.InResults(e, "RightAnsText")), "Correct = 7");
  EXPECT_EQ(s.drive.Text(s.InResults(e, "WrongAnsText")), "Wrong = 3");
  EXPECT_EQ(s.Controller<drills::ChoiceGame>(e).GamesOver(), 1);
  s.drive.Advance(2);
  EXPECT_EQ(s.Controller<drills::ChoiceGame>(e).GamesOver(), 1);
}

TEST(MultipleChoice, RestartStartsAgainTheModeThatEndedLast) {
  const ModeRow& practice = Row("SubstractPractice");
  const ModeRow& quiz = Row("SubstarctQuiz");
  DrillScene s;
  // ASSERT may be used here because the lambda returns void; a failure leaves the lambda and not
  // the test.
  auto finish = [&](const ModeRow& e) {
    s.Open(e);
    Screen sc{s, e};
    for (int q = 1; q <= 10; ++q) {
      sc.TapOption(sc.RightSlot());
      if (q < 10) s.drive.Advance(0.45);
    }
    ASSERT_TRUE(s.Results(e)->activeInHierarchy());
  };
  finish(practice);
  s.drive.Back();  // to the module home, hiding the results and every mode panel
  s.drive.Back();  // to the home screen
  finish(quiz);
  s.TakeSounds();
  // Both modes have ended a game in this module, so the button has to start the later one.
  ASSERT_TRUE(s.TapRestart(quiz));
  EXPECT_EQ(int(s.Status()), quiz.panel);
  EXPECT_FALSE(s.Results(quiz)->activeInHierarchy());
  EXPECT_FALSE(s.Panel(practice)->activeInHierarchy());
  EXPECT_EQ(s.Text(quiz, "ProgressText"), "1/10");
  EXPECT_EQ(s.Text(quiz, "TrueText"), "0");
  EXPECT_EQ(s.Text(quiz, "FalseText"), "0");
  const auto sounds = s.TakeSounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.front(), "click");
  // The intro plays again and a press during it counts.
  auto* anim = s.Panel(quiz)->GetComponent<nb::Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_TRUE(anim->enabled);
  EXPECT_EQ(anim->CurrentState(), "Addition Practice");
  Screen sc{s, quiz};
  sc.TapOption(sc.RightSlot());
  EXPECT_EQ(s.Text(quiz, "ProgressText"), "2/10");
  s.drive.Advance(1.0);
  EXPECT_FALSE(anim->enabled);
}

TEST(MultipleChoice, BackDuringATransitionLeavesTheNextGamePlayable) {
  const ModeRow& e = Row("DivisionQuiz");
  DrillScene s;
  s.Open(e);
  Screen sc{s, e};
  sc.TapOption(sc.RightSlot());
  s.drive.Advance(0.1);  // shrinking, presses gated
  s.drive.Back();
  ASSERT_EQ(int(s.Status()), game::RowOf(e.module).homePanel);
  s.drive.Advance(1);
  // Opens the mode from its module's home, where the back press has led, by the button numbered
  // with subGameId.
  ASSERT_TRUE(s.drive.Tap(std::string(EnumManager::ObjectNameOf(EnumManager::Panel(game::RowOf(e.module).homePanel))) +
                          "/Mode" + std::to_string(e.subGameId)));
  s.drive.Advance(1.1);
  EXPECT_EQ(s.Text(e, "ProgressText"), "1/10");
  nb::GameObject* q = s.Object(e, "QuestionText");
  // The question was shrinking when the screen was left, so a scale that was not reset would show
  // here.
  EXPECT_FLOAT_EQ(q->transform.localScale.x, 1.f) << "the question is readable";
  sc.TapOption(sc.RightSlot());
  EXPECT_EQ(s.Text(e, "ProgressText"), "2/10") << "presses are accepted";
}

}  // namespace
}  // namespace drills_test
