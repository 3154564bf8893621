// The results panel after a real game, played through taps: a title and picture that match the
// score, the duel's winner, the facts missed with their right answers, and "Practise these",
// which deals those facts first and then close neighbours, in the same mode.
#include <algorithm>
#include <cstdlib>

#include "drill_fixture.hpp"
#include "drills/multiple_choice/controller.hpp"

namespace drills_test {
namespace {

// One question as the child read it off the screen.
struct Seen {
  std::string line;  // the fact with its right answer, as a grown-up would write it down
  int a = 0, b = 0;  // the two numbers the level draws (Division: quotient, divisor; root: root)
};

// Works on the last occurrence of `from`, so an earlier match in the text stays as it is. A text
// without `from` comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.rfind(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Writes n digit by digit in superscript, so 12 becomes "¹²". n must be zero or more, because a
// minus sign has no entry in the table.
std::string Raised(int n) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out;
  for (char c : std::to_string(n)) out += kDigits[c - '0'];
  return out;
}

// Plays any ten-question mode the way a child does: reads the question, presses the right
// answer, or a wrong one first.
class Child {
 public:
  // Keeps references to the scene and the row, so both must outlive the Child.
  Child(DrillScene& s, const ModeRow& e) : s_(s), e_(e) {}

  // Turns the question on screen into the finished fact plus its two drawn numbers. It has to run
  // before Answer, which moves the game on to the next question. A text that does not parse fails
  // the expectation but still returns a Seen, so the test goes on.
  Seen Read() const {
    Seen q;
    std::vector<int> n;
    if (e_.mode == Mode::Duel) {
      const std::string text = s_.Text(e_, "QuestionTextP1");
      EXPECT_TRUE(Scan(text, std::string("#") + drills::OperatorText(e_.operation) + "# = ?", n)) << text;
      // The failed expectation above does not stop the function, so this guard keeps n[0] and n[1]
      // from being read out of range.
      if (n.size() < 2) return q;
      q.line = Replace(text, "?", std::to_string(drills::Apply(e_.operation, n[0], n[1])));
      // A division shows the dividend, but the level draws the quotient. For 42 divided by 7 the
      // fact is stored as a = 6, b = 7, which is what the range and neighbour checks compare.
      q.a = e_.operation == Operation::Divide ? n[0] / n[1] : n[0];
      q.b = n[1];
      return q;
    }
    if (e_.mode == Mode::Test || e_.mode == Mode::Time) {
      const std::string text = s_.Text(e_, "QuestionText");
      EXPECT_TRUE(Scan(text, std::string("#") + drills::OperatorText(e_.operation) + "# = #", n)) << text;
      if (n.size() < 3) return q;
      const int result = drills::Apply(e_.operation, n[0], n[1]);
      // The shown result may be a false one, so the true result takes its place: "3 + 4 = 9" is
      // recorded as "3 + 4 = 7". Searching for "= " together with the number ties the swap to the
      // result and not to an operand.
      q.line = Replace(text, "= " + std::to_string(n[2]), "= " + std::to_string(result));
      q.a = e_.operation == Operation::Divide ? result : n[0];
      q.b = n[1];
      return q;
    }
    const std::string text = s_.Text(e_, "QuestionText");
    const std::string exponent = e_.operation == Operation::Power ? s_.Text(e_, "QuestionText/Exponent") : "";
    const Reading r = ReadChoiceQuestion(e_, text, exponent);
    EXPECT_TRUE(r.ok) << text;
    if (e_.operation == Operation::Power) {
      // The exponent is a text object of its own, so the main text lacks it and it has to be added
      // here: base 2 with exponent 3 is written down as "2³ = 8".
      q.line = text + Raised(r.num2) + " = " + std::to_string(r.asked);
      q.a = r.num1;
      q.b = r.num2;
    } else if (e_.operation == Operation::SquareRoot) {
      q.line = Replace(text, "?", std::to_string(r.asked));
      // b stays 0 for a square root, which fits the {0, 0} range in kModes and leaves the root
      // alone to decide how near two facts are.
      q.a = r.asked;
    } else if (e_.mode == Mode::Quiz) {
      q.line = Replace(text, "?", std::to_string(r.asked));
      // A quiz hides the second number. In a division the result on show is therefore the quotient
      // and the asked number is the divisor: 42 divided by ? giving 6 yields a = 6, b = 7.
      q.a = e_.operation == Operation::Divide ? r.shown : r.num1;
      q.b = r.asked;
    } else {
      q.line = Replace(text, "?", std::to_string(r.asked));
      q.a = e_.operation == Operation::Divide ? r.asked : r.num1;
      q.b = r.num2;
    }
    return q;
  }

  // Settles the question on screen; `wrongFirst`: a wrong answer comes first. In a duel,
  // `wrongBy` presses wrong and `rightBy` settles it.
  void Answer(bool wrongFirst, int rightBy = 1, int wrongBy = 1) {
    if (e_.mode == Mode::Test || e_.mode == Mode::Time) {
      std::vector<int> n;
      Scan(s_.Text(e_, "QuestionText"), std::string("#") + drills::OperatorText(e_.operation) + "# = #", n);
      const bool holds = n.size() == 3 && drills::Apply(e_.operation, n[0], n[1]) == n[2];
      // The wrong press leaves the question open, so the right press below is still needed to
      // settle it.
      if (wrongFirst) s_.Tap(e_, holds ? "FalseBtn" : "TrueBtn");
      s_.Tap(e_, holds ? "TrueBtn" : "FalseBtn");
    } else {
      // The right number is worked out before any press, while the question text is certain to be
      // the one being answered.
      const int right = RightNumber();
      // In a duel each player has a set of four option buttons, named P1Option0 or P2Option3 for
      // example; the other modes share one set without a prefix.
      const std::string prefix = e_.mode == Mode::Duel ? "P" + std::to_string(wrongBy) + "Option" : "Option";
      if (wrongFirst)
        for (int i = 0; i < 4; ++i)
          if (std::stoi(s_.Text(e_, prefix + std::to_string(i))) != right) {
            s_.Tap(e_, prefix + std::to_string(i));
            // One wrong press is enough to make the question count as missed, so the search stops
            // at the first option that differs from the right number.
            break;
          }
      const std::string settle = e_.mode == Mode::Duel ? "P" + std::to_string(rightBy) + "Option" : "Option";
      for (int i = 0; i < 4; ++i)
        if (std::stoi(s_.Text(e_, settle + std::to_string(i))) == right) {
          s_.Tap(e_, settle + std::to_string(i));
          break;
        }
    }
    s_.drive.Advance(0.5);  // the question transition
  }

  // A whole game; the questions whose number (1..10) is in `missed` get a wrong answer first.
  std::vector<Seen> Play(const std::vector<int>& missed) {
    // The fact of question q ends up at index q - 1, which Unique relies on.
    std::vector<Seen> seen;
    for (int q = 1; q <= 10; ++q) {
      seen.push_back(Read());
      Answer(std::find(missed.begin(), missed.end(), q) != missed.end());
    }
    EXPECT_TRUE(s_.Results(e_)->activeInHierarchy());
    return seen;
  }

  // Reads from the results panel, whereas Read and Answer look at the game's own panel.
  std::string Shown(const std::string& name) const { return s_.harness.TextOf(s_.InResults(e_, name)); }
  bool ShownVisible(const std::string& name) const { return s_.harness.Visible(s_.InResults(e_, name)); }

 private:
  // Finds the number that the option buttons are compared with. In a duel it is calculated from
  // the two operands, or is -1 when the text does not parse; elsewhere it is whatever
  // ReadChoiceQuestion says is asked.
  int RightNumber() const {
    if (e_.mode == Mode::Duel) {
      std::vector<int> n;
      Scan(s_.Text(e_, "QuestionTextP1"), std::string("#") + drills::OperatorText(e_.operation) + "# = ?", n);
      return n.size() == 2 ? drills::Apply(e_.operation, n[0], n[1]) : -1;
    }
    const std::string exponent = e_.operation == Operation::Power ? s_.Text(e_, "QuestionText/Exponent") : "";
    return ReadChoiceQuestion(e_, s_.Text(e_, "QuestionText"), exponent).asked;
  }

  DrillScene& s_;
  const ModeRow& e_;
};

constexpr const char* kTrophy = "\xF0\x9F\x8F\x86";
constexpr const char* kStar = "\xF0\x9F\x8C\x9F";
constexpr const char* kThumb = "\xF0\x9F\x91\x8D";
constexpr const char* kSeedling = "\xF0\x9F\x8C\xB1";
constexpr const char* kHandshake = "\xF0\x9F\xA4\x9D";

// Returns the last `count` question numbers of a ten-question game: 3 gives 8, 9, 10, while 0
// gives an empty list and 10 gives all of them.
std::vector<int> FirstMissed(int count) {
  std::vector<int> out;
  for (int q = 10 - count + 1; q <= 10; ++q) out.push_back(q);
  return out;
}

TEST(ResultsReview, TitleAndPictureFollowTheScoreBand) {
  struct Case {
    const char* controller;
    int right;
    const char* title;
    const char* picture;
  };
  // The scores sit on the edges of the bands: 10 alone, 9 and 7, 6 and 4, 3 and 0. Moving a
  // boundary by one changes the title or picture of at least one row.
  const Case cases[] = {
      {"AdditionPractice", 10, "Perfect score!", kTrophy},
      {"SubstarctQuiz", 9, "Well done!", kStar},
      {"MultiplyTest", 7, "Well done!", kStar},
      {"DivisionPractice", 6, "Good work!", kThumb},
      {"AdditionTime", 4, "Good work!", kThumb},
      {"RootPractice", 3, "Keep going!", kSeedling},
      {"SquareRootPractice", 0, "Keep going!", kSeedling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    const ModeRow& e = Row(c.controller);
    DrillScene s;
    s.Open(e);
    Child child(s, e);
    // A question answered wrong first does not count as correct even though the right press
    // follows, so missing 10 - right questions leaves exactly `right` of them.
    child.Play(FirstMissed(10 - c.right));
    EXPECT_EQ(child.Shown("RightAnsText"), "Correct = " + std::to_string(c.right));
    EXPECT_EQ(child.Shown("Title"), c.title);
    EXPECT_EQ(child.Shown("Trophy"), c.picture);
  }
}

TEST(ResultsReview, TheDuelNamesItsWinnerOrADraw) {
  struct Case {
    const char* name;
    int p1Wins;           // questions 1..p1Wins go to player 1, the rest to player 2
    bool p1PressesWrong;  // player 1 presses wrong first on every question
    const char* lines[2];
    const char* title;
    const char* picture;
  };
  // The rows fix the duel's scoring: a wrong press costs its player a point, and settling a
  // question after one's own wrong press earns nothing. Ten such questions leave player 1 at -10
  // and player 2 at 0, so player 2 wins without scoring. The picture follows the winner's score,
  // with a handshake for a draw.
  const Case cases[] = {
      {"player 1 takes all", 10, false, {"Player 1 = 10", "Player 2 = 0"}, "Player 1 wins!", kTrophy},
      {"player 2 takes seven", 3, false, {"Player 1 = 3", "Player 2 = 7"}, "Player 2 wins!", kStar},
      {"five each", 5, false, {"Player 1 = 5", "Player 2 = 5"}, "It's a draw!", kHandshake},
      {"player 1 below zero", 0, true, {"Player 1 = -10", "Player 2 = 10"}, "Player 2 wins!", kTrophy},
      {"player 1 loses points, nobody scores",
       10,
       true,
       {"Player 1 = -10", "Player 2 = 0"},
       "Player 2 wins!",
       kSeedling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModeRow& e = Row("MultiplyDuel");
    DrillScene s;
    s.Open(e);
    Child child(s, e);
    // The wrong press, when there is one, comes from player 1, whoever then settles the question.
    for (int q = 1; q <= 10; ++q) child.Answer(c.p1PressesWrong, q <= c.p1Wins ? 1 : 2, 1);
    ASSERT_TRUE(s.Results(e)->activeInHierarchy());
    // A duel reuses the two count lines of the panel: the first carries player 1's score and the
    // second player 2's.
    EXPECT_EQ(child.Shown("RightAnsText"), c.lines[0]);
    EXPECT_EQ(child.Shown("WrongAnsText"), c.lines[1]);
    EXPECT_EQ(child.Shown("Title"), c.title);
    EXPECT_EQ(child.Shown("Trophy"), c.picture);
  }
}

// The modes the list and the practice game are checked on, with the Easy ranges of the numbers
// each one draws (Division: quotient, divisor; power: base, exponent; square root: root).
struct ModeCase {
  const char* controller;
  drills::Range a, b;
};
// No level is set when these modes are opened, so the ranges must match the level a fresh scene
// plays. If the game's Easy ranges change, this table has to change with them.
const ModeCase kModes[] = {
    {"AdditionPractice", {1, 8}, {1, 14}},   {"SubstarctQuiz", {7, 14}, {1, 6}}, {"MultiplyDuel", {1, 9}, {1, 9}},
    {"DivisionTest", {1, 9}, {1, 9}},        {"SubstractTime", {7, 14}, {1, 6}}, {"RootPractice", {1, 7}, {1, 3}},
    {"SquareRootPractice", {1, 10}, {0, 0}}, {"DivisionQuiz", {1, 9}, {1, 9}},
};

// Picks the lines of the given questions, numbered from 1, in the order they were asked and each
// just once. If questions 2 and 3 both asked the same fact, it fills a single row.
std::vector<std::string> Unique(const std::vector<Seen>& seen, const std::vector<int>& which) {
  std::vector<std::string> out;
  for (int q : which)
    if (std::find(out.begin(), out.end(), seen[size_t(q - 1)].line) == out.end())
      out.push_back(seen[size_t(q - 1)].line);
  return out;
}

TEST(ResultsReview, TheMissedFactsAreListedWithTheirRightAnswers) {
  // Two neighbouring questions, one from the middle and the last one, so a miss on the question
  // that ends the game has to reach the list as well.
  const std::vector<int> missed{2, 3, 7, 10};
  for (const ModeCase& m : kModes) {
    SCOPED_TRACE(m.controller);
    const ModeRow& e = Row(m.controller);
    DrillScene s;
    s.Open(e);
    Child child(s, e);
    const std::vector<Seen> seen = child.Play(missed);
    const std::vector<std::string> want = Unique(seen, missed);
    EXPECT_TRUE(child.ShownVisible("MissedList/Heading"));
    for (size_t i = 0; i < 10; ++i) {
      const std::string row = "Missed" + std::to_string(i);
      // Rows beyond the list must be hidden: four different facts show Missed0 to Missed3 and hide
      // Missed4 to Missed9. A repeated fact makes the list one row shorter.
      EXPECT_EQ(child.ShownVisible(row), i < want.size()) << row;
      if (i < want.size()) {
        EXPECT_EQ(child.Shown(row), want[i]) << row;
      }
    }
    EXPECT_TRUE(child.ShownVisible("Practise"));
    EXPECT_FALSE(child.ShownVisible("NothingMissed"));
  }
}

TEST(ResultsReview, EveryQuestionMissedFillsTheListOfTen) {
  const ModeRow& e = Row("MultiplyPractice");
  DrillScene s;
  s.SetLevel(Module::Multiplication, "Hard");  // 400 facts: ten different ones are all but certain
  s.Open(e);
  Child child(s, e);
  std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<Seen> seen = child.Play(all);
  const std::vector<std::string> want = Unique(seen, all);
  // Runs to the number of different facts, not to ten, so a chance repeat does not fail the test.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(child.Shown("Missed" + std::to_string(i)), want[i]);
  EXPECT_EQ(child.Shown("Title"), "Keep going!");
}

TEST(ResultsReview, AQuestionThatRunsOutIsMissedToo) {
  const ModeRow& e = Row("AdditionTime");
  DrillScene s;
  s.Open(e);
  Child child(s, e);
  // Read now, because the time-up replaces this question with the next one.
  const Seen first = child.Read();
  // The bar needs 20 × 0.35 = 7.0 s; the other 0.5 s lets the change to question 2 finish before
  // the next press.
  s.drive.Advance(7.5);  // twenty segments of 0.35 s: the bar runs out
  ASSERT_EQ(s.Text(e, "ProgressText"), "2/10");
  for (int q = 2; q <= 10; ++q) child.Answer(false);
  ASSERT_TRUE(s.Results(e)->activeInHierarchy());
  EXPECT_EQ(child.Shown("Missed0"), first.line);
  EXPECT_FALSE(child.ShownVisible("Missed1"));
  // Nine right answers and one time-up give the same title as nine right and one wrong press.
  EXPECT_EQ(child.Shown("Title"), "Well done!");
}

// What each question leaves in the game's record: the first answer, the right one, how long.
TEST(ResultsReview, TheRecordKeepsTheFirstAnswerAndTheTimeTaken) {
  const ModeRow& e = Row("MultiplyPractice");
  DrillScene s;
  s.Open(e);
  const Reading r = ReadChoiceQuestion(e, s.Text(e, "QuestionText"));
  // The value -1 means no wrong option has been pressed yet, and the loop ends as soon as one has.
  int wrong = -1;
  for (int i = 0; i < 4 && wrong < 0; ++i)
    if (std::stoi(s.Text(e, "Option" + std::to_string(i))) != r.asked) {
      wrong = std::stoi(s.Text(e, "Option" + std::to_string(i)));
      s.drive.Advance(2.0);
      s.Tap(e, "Option" + std::to_string(i));
    }
  // Settles the first question with the right number and waits for the second one to open.
  Child(s, e).Answer(false);
  const auto& asked = s.Controller<MultiplyPractice>(e).Record().Questions();
  ASSERT_EQ(asked.size(), 2u) << "the second question is open";
  EXPECT_EQ(asked[0].fact, (drills::Fact{Operation::Multiply, r.num1, r.num2}));
  EXPECT_EQ(asked[0].rightAnswer, r.asked);
  // The right press that came later must not overwrite the first number given.
  EXPECT_EQ(asked[0].givenNumber, wrong);
  EXPECT_TRUE(asked[0].settled);
  EXPECT_FALSE(asked[0].right);
  // The expected time is 3.1 s, and anything from 2.95 to 3.25 s passes.
  EXPECT_NEAR(asked[0].seconds, 1.1 + 2.0, 0.15) << "Open waits 1.1 s, then 2 s before the first press";
  EXPECT_FALSE(asked[1].settled);
}

TEST(ResultsReview, AGameWithNothingMissedHasNoListAndNoPractice) {
  const ModeRow& e = Row("AdditionTest");
  DrillScene s;
  s.Open(e);
  Child child(s, e);
  child.Play({});
  EXPECT_TRUE(child.ShownVisible("NothingMissed"));
  EXPECT_FALSE(child.ShownVisible("MissedList"));
  EXPECT_FALSE(child.ShownVisible("Practise"));
  // The button's shadow is an object of its own, so hiding the button does not prove that the
  // shadow is gone.
  EXPECT_FALSE(child.ShownVisible("PractiseShadow"));
  EXPECT_TRUE(child.ShownVisible("Restart"));
}

TEST(ResultsReview, TheListBelongsToTheGameThatHandedIt) {
  const ModeRow& e = Row("AdditionPractice");
  DrillScene s;
  s.Open(e);
  Child child(s, e);
  child.Play({1, 2});
  ASSERT_TRUE(child.ShownVisible("Missed0"));
  s.harness.Back();  // to the module home; the panel forgets the list
  ASSERT_FALSE(s.Results(e)->activeInHierarchy());
  s.Results(e)->SetActive(true);  // shown again without a game ending
  EXPECT_FALSE(child.ShownVisible("MissedList"));
  // Having no list to show is different from a game without mistakes, so the praise must stay
  // hidden too.
  EXPECT_FALSE(child.ShownVisible("NothingMissed"));
  EXPECT_FALSE(child.ShownVisible("Practise"));
}

TEST(ResultsReview, PractiseTheseDealsTheMissedFactsFirstThenTheirNeighbours) {
  const std::vector<int> missed{2, 5, 9};
  for (const ModeCase& m : kModes) {
    SCOPED_TRACE(m.controller);
    const ModeRow& e = Row(m.controller);
    DrillScene s;
    s.Open(e);
    Child child(s, e);
    const std::vector<Seen> first = child.Play(missed);
    const std::vector<std::string> want = Unique(first, missed);

    s.drive.Advance(0.7);  // the panel ignores taps for a moment after it opens
    // Throws away the sounds of the game just played, so that the click is the only one left to
    // compare.
    s.TakeSounds();
    ASSERT_TRUE(s.drive.Tap(s.InResults(e, "Practise"))) << s.drive.Why();
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"click"});
    EXPECT_FALSE(s.Results(e)->activeInHierarchy());
    EXPECT_EQ(int(s.Status()), e.panel) << "the same mode plays the practice game";
    if (e.mode != Mode::Duel) {
      EXPECT_EQ(s.Text(e, "ProgressText"), "1/10");
    }
    s.drive.Advance(1.1);  // the intro moves the controls for a second

    std::vector<Seen> dealt;
    for (int q = 1; q <= 10; ++q) {
      dealt.push_back(child.Read());
      child.Answer(false);
    }
    EXPECT_TRUE(s.Results(e)->activeInHierarchy());
    // The missed facts come first, in the order they were missed and without repeats.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(dealt[i].line, want[i]) << "question " << i + 1;
    for (size_t i = want.size(); i < dealt.size(); ++i) {
      const Seen& q = dealt[i];
      EXPECT_TRUE(m.a.Contains(q.a) && m.b.Contains(q.b)) << q.line << " lies outside the level";
      bool near = false, repeated = false;
      for (size_t j = 0; j < i; ++j) {
        // Near means that one of the two numbers differs by one and the other is equal: from 3 × 4
        // that is 2 × 4, 4 × 4, 3 × 3 or 3 × 5. Earlier neighbours count as well, so the deal may
        // move away from the missed facts step by step.
        near = near || std::abs(q.a - dealt[j].a) + std::abs(q.b - dealt[j].b) == 1;
        // Facts are compared as written, so 3 × 4 and 4 × 3 are two different ones. The Easy
        // square roots run from 1 to 10, so ten questions without a repeat use every root once.
        repeated = repeated || q.line == dealt[j].line;
      }
      EXPECT_TRUE(near) << q.line << " is one step from no fact before it";
      EXPECT_FALSE(repeated) << q.line << " comes twice";
    }
    // Answer lets player 1 settle the question by default, so a duel without wrong presses goes to
    // player 1.
    EXPECT_EQ(child.Shown("Title"), e.mode == Mode::Duel ? "Player 1 wins!" : "Perfect score!")
        << "every practice question was answered right";
  }
}

}  // namespace
}  // namespace drills_test
