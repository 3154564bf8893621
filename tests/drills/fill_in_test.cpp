// Play through taps on boxes and keypad keys of the real scene: the irregular question formats,
// answer limits, erase, verify colours and Next.
#include "drill_fixture.hpp"
#include "drills/fill_in/controller.hpp"
#include "platform/ui/widgets.hpp"
#include "readability/colour.hpp"

namespace drills_test {
namespace {

using drills::Range;

constexpr nb::Color kGreen{0, 255, 0, 255};
constexpr nb::Color kRed{255, 0, 0, 255};

// Names the parts of the Play panel for the tests. In an answer box child 0 is the highlight and
// child 1 the typed answer; every call reads the scene as it stands.
struct PlayScreen {
  DrillScene& s;
  const ModeRow& e;
  std::string Box(int i) const { return s.Text(e, "AnswerBox" + std::to_string(i)); }
  nb::Color BoxColour(int i) const {
    return s.Object(e, "AnswerBox" + std::to_string(i))->Child(1)->GetComponent<nb::Text>()->color;
  }
  bool Highlighted(int i) const { return s.Object(e, "AnswerBox" + std::to_string(i))->Child(0)->activeSelf(); }
  void Select(int i) const { s.Tap(e, "AnswerBox" + std::to_string(i)); }
  // One key tap per character, into whichever box was chosen last; without a chosen box the keys
  // change no answer.
  void Type(const std::string& digits) const {
    for (char c : digits) s.Tap(e, std::string("Key") + c);
  }
  void Erase() const { s.Tap(e, "Erase"); }
  // Gives Solve one text per question, although the modules name their objects differently. A
  // power's base and exponent are two texts on screen, joined here by a '^' to fit Solve's pattern
  // #^#.
  std::string Question(int i) const {
    const std::string n = std::to_string(i);
    switch (e.operation) {
      case Operation::Power: return s.Text(e, "QuestionBaseText" + n) + "^" + s.Text(e, "QuestionRootText" + n);
      case Operation::SquareRoot: return s.Text(e, "QuestionText" + n);
      default: return s.Text(e, "Question" + n + "Text");
    }
  }
};

// What question i asks, read from its text in the module's own format; -1 when the text does not
// have the format of `level`.
int Solve(const ModeRow& e, int level, const std::string& text) {
  struct Shape {
    const char* pattern;
    Range a, b;
  };
  auto shape = [&]() -> Shape {
    switch (e.operation) {
      // The zeros in front are literal text in the pattern, so 0 3 + 0 5 = yields 3 and 5.
      case Operation::Add: {
        const Shape s[3] = {
            {"0 # + 0 # =", {1, 8}, {1, 8}}, {"# + # =", {10, 19}, {10, 24}}, {"# + # =", {20, 39}, {30, 69}}};
        return s[level];
      }
      case Operation::Subtract: {
        const Shape s[3] = {
            {"# - # =", {7, 14}, {1, 6}}, {"# - # =", {20, 39}, {5, 19}}, {"# - # =", {40, 99}, {20, 39}}};
        return s[level];
      }
      // Medium pads only the second factor: 12 x 07 = yields 12 and 7.
      case Operation::Multiply: {
        const Shape s[3] = {
            {"0 # x 0 # =", {1, 9}, {1, 9}}, {"# x 0# =", {10, 29}, {1, 9}}, {"# x # =", {20, 39}, {30, 69}}};
        return s[level];
      }
      case Operation::Divide: {  // a: dividend, b: divisor; the quotient is checked below
        // The dividend's bounds are products of the quotient and divisor bounds: 1 * 1 to 9 * 9, 5
        // * 5 to 19 * 14 and 10 * 10 to 29 * 19.
        const Shape s[3] = {
            {"# ÷ # =", {1, 81}, {1, 9}}, {"# ÷ # =", {25, 266}, {5, 14}}, {"# ÷ # =", {100, 551}, {10, 19}}};
        return s[level];
      }
      case Operation::Power: {
        const Shape s[3] = {{"#^#", {1, 7}, {1, 4}}, {"#^#", {1, 14}, {1, 4}}, {"#^#", {1, 19}, {1, 4}}};
        return s[level];
      }
      case Operation::SquareRoot: {
        // The upper bounds are the squares of 10, 20 and 30. The second range stays at its
        // default, as a root has one number and returns before that range is read.
        const Shape s[3] = {{"√#", {1, 100}, {}}, {"√#", {1, 400}, {}}, {"√#", {1, 900}, {}}};
        return s[level];
      }
    }
    return {};
  }();
  std::vector<int> m;
  if (!Scan(text, shape.pattern, m)) return -1;
  const int a = m[0];
  if (!shape.a.Contains(a)) return -1;
  if (e.operation == Operation::SquareRoot) {
    // Anything but a perfect square is refused: 400 gives 20, 50 gives -1.
    for (int r = 1; r * r <= a; ++r)
      if (r * r == a) return r;
    return -1;
  }
  const int b = m[1];
  if (!shape.b.Contains(b)) return -1;
  if (e.operation == Operation::Divide) {
    // The dividend and divisor ranges are not enough: at Medium 200 ÷ 5 passes both, but its
    // quotient 40 is outside 5 to 19 and gives -1, while 84 ÷ 7 gives 12.
    const Range quotient[3] = {{1, 9}, {5, 19}, {10, 29}};
    return a % b == 0 && quotient[level].Contains(a / b) ? a / b : -1;
  }
  return drills::Apply(e.operation, a, b);
}

class PlayRows : public ::testing::TestWithParam<const char*> {};

// Each module's formats at each level, checked by typing the answers read from the screen: the
// game colours every one of them green, and a wrong answer red.
TEST_P(PlayRows, QuestionsHaveTheirFormatsAndVerifyTellsRightFromWrong) {
  const ModeRow& e = Row(GetParam());
  const char* levels[] = {"Easy", "Medium", "Hard"};
  for (int level = 0; level < 3; ++level) {
    // A new scene per level, seeded 5, 6 and 7, so that a failing deal comes up again on the next
    // run.
    DrillScene s(5u + unsigned(level), 0.05);
    s.SetLevel(e.module, levels[level]);
    // Play rows have no intro state, as the catalogue test checks, so a short settle is enough.
    s.Open(e, 0.1);
    PlayScreen p{s, e};
    for (int deal = 0; deal < 6; ++deal) {
      for (int i = 1; i <= 3; ++i) {
        const std::string where = std::string(GetParam()) + " " + levels[level] + " \"" + p.Question(i) + "\"";
        const int answer = Solve(e, level, p.Question(i));
        // -1 can stand for failure because no accepted question has a negative answer: the
        // smallest difference is 1. The check thus covers format and ranges together.
        ASSERT_GE(answer, 0) << where;
        p.Select(i);
        // Box 3 gets a wrong answer on odd deals.
        p.Type(std::to_string(i == 3 && deal % 2 ? answer + 1 : answer));
      }
      ASSERT_TRUE(s.Visible(e, "VerifyBtn"));
      s.Tap(e, "VerifyBtn");
      EXPECT_EQ(p.BoxColour(1), kGreen) << GetParam();
      EXPECT_EQ(p.BoxColour(2), kGreen) << GetParam();
      EXPECT_EQ(p.BoxColour(3), deal % 2 ? kRed : kGreen) << GetParam() << " " << p.Question(3) << " " << p.Box(3);
      ASSERT_TRUE(s.Visible(e, "NextBtn"));
      // Deals three new questions for the next round; the chosen box is forgotten, so each round
      // has to select before typing.
      s.Tap(e, "NextBtn");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlay, PlayRows,
                         ::testing::Values("AdditionPlay", "SubstractPlay", "MultiplyPlay", "DivisionPlay", "RootPlay",
                                           "SquareRootPlay"),
                         [](const auto& info) { return std::string(info.param); });

// A checked box says right or wrong by a mark beside it as well as by colour, and the bright
// answer stays readable on the checked box; typing into the box again takes the mark away.
TEST(Play, CheckedBoxesCarryARightOrWrongMarkBesideTheColour) {
  DrillScene s;
  const ModeRow& e = Row("AdditionPlay");
  s.Open(e, 0.1);
  PlayScreen p{s, e};
  // The marks sit in an object of their own for each box, AnswerBox1Mark for box 1, with a Right
  // and a Wrong child.
  const auto mark = [&](int i, const char* which) {
    return s.Object(e, "AnswerBox" + std::to_string(i) + "Mark")->FindChild(which)->activeSelf();
  };
  for (int i = 1; i <= 3; ++i) {
    const int answer = Solve(e, 0, p.Question(i));
    ASSERT_GE(answer, 0);
    p.Select(i);
    p.Type(std::to_string(i == 3 ? answer + 1 : answer));
    EXPECT_FALSE(mark(i, "Right") || mark(i, "Wrong")) << "no mark before the check";
  }
  s.Tap(e, "VerifyBtn");
  struct Expect {
    int box;
    bool right;
  };
  for (const Expect x : {Expect{1, true}, Expect{2, true}, Expect{3, false}}) {
    SCOPED_TRACE(x.box);
    EXPECT_EQ(mark(x.box, "Right"), x.right);
    EXPECT_EQ(mark(x.box, "Wrong"), !x.right);
    nb::GameObject* box = s.Object(e, "AnswerBox" + std::to_string(x.box));
    EXPECT_GE(readability::ContrastRatio(p.BoxColour(x.box), box->GetComponent<nb::Image>()->color), 4.5);
  }
  p.Select(3);
  // Box 3 holds at most 8 + 8 + 1 = 17, so the new digit fits under addition's limit of three and
  // really changes the answer.
  p.Type("1");
  EXPECT_FALSE(mark(3, "Wrong")) << "a new digit clears the check";
  EXPECT_GE(readability::ContrastRatio(p.BoxColour(3), s.Object(e, "AnswerBox3")->GetComponent<nb::Image>()->color),
            4.5);
  EXPECT_TRUE(mark(1, "Right")) << "the other boxes keep theirs";
  s.Tap(e, "NextBtn");
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(mark(i, "Right") || mark(i, "Wrong"));
}

TEST(Play, TheExactEasyAndMediumFormats) {
  // "0 3 + 0 5 =" and "12 x 07 =": the padding is part of the look, whatever the numbers.
  DrillScene s;
  s.SetLevel(Module::Multiplication, "Medium");
  const ModeRow& add = Row("AdditionPlay");
  s.Open(add, 0.1);
  std::vector<int> n;
  const std::string easy = s.Text(add, "Question1Text");
  // '#' takes a run of digits, so the length is what pins each number to one digit: 0 3 + 0 5 =
  // has 11 characters.
  EXPECT_TRUE(Scan(easy, "0 # + 0 # =", n) && easy.size() == 11) << easy;
  // One step back to the module's home and one to the home screen, where Open has to start.
  s.drive.Back();
  s.drive.Back();
  const ModeRow& mul = Row("MultiplyPlay");
  s.Open(mul, 0.1);
  const std::string medium = s.Text(mul, "Question2Text");
  // Nine characters leave room for a two-digit first factor and one digit after the zero, as in 12
  // x 07 =.
  EXPECT_TRUE(Scan(medium, "# x 0# =", n) && medium.size() == 9) << medium;
}

TEST(Play, EachModuleDropsDigitsBeyondItsLimit) {
  // Each limit leaves room for the largest answer Solve accepts: 39 + 69 = 108 needs three digits,
  // 39 * 69 = 2691 four, 19 to the fourth = 130321 six and the root 30 two. Further digits are
  // dropped, not shifted in.
  const std::pair<const char*, const char*> cases[] = {{"AdditionPlay", "731"},  {"SubstractPlay", "731"},
                                                       {"MultiplyPlay", "7315"}, {"DivisionPlay", "731"},
                                                       {"RootPlay", "731582"},   {"SquareRootPlay", "73"}};
  for (const auto& [name, shown] : cases) {
    const ModeRow& e = Row(name);
    DrillScene s;
    s.Open(e, 0.1);
    PlayScreen p{s, e};
    p.Select(1);
    p.Type("73158294");
    EXPECT_EQ(p.Box(1), shown) << name;
    p.Select(2);
    p.Type("05");
    EXPECT_EQ(p.Box(2), "05") << name << ": a leading zero is kept as typed";
  }
}

TEST(Play, VerifyShowsOnceEveryBoxHoldsADigitAndEraseTakesItAway) {
  const ModeRow& e = Row("DivisionPlay");
  DrillScene s;
  s.Open(e, 0.1);
  PlayScreen p{s, e};
  s.TakeSounds();
  p.Type("4");  // no box chosen yet: only a click
  EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(p.Box(1), "?");
  p.Select(1);
  p.Type("1");
  p.Select(2);
  p.Type("12");
  EXPECT_FALSE(s.Visible(e, "VerifyBtn"));
  p.Select(3);
  p.Type("3");
  EXPECT_TRUE(s.Visible(e, "VerifyBtn"));
  EXPECT_EQ(s.TakeSounds().size(), 7u) << "one click per press: 3 boxes and 4 keys";

  // Two digits in box 2 give two different erases: 12 becomes 1 and keeps Verify, then 1 becomes ?
  // and hides it.
  p.Select(2);
  p.Erase();
  EXPECT_EQ(p.Box(2), "1");
  EXPECT_TRUE(p.Highlighted(2));
  EXPECT_TRUE(s.Visible(e, "VerifyBtn"));
  p.Erase();
  EXPECT_EQ(p.Box(2), "?");
  EXPECT_FALSE(p.Highlighted(2)) << "emptied: the highlight goes, the box stays chosen";
  EXPECT_FALSE(s.Visible(e, "VerifyBtn"));
  p.Erase();
  EXPECT_EQ(p.Box(2), "?");
  // Typed without selecting again, which shows that the emptied box was still the chosen one.
  p.Type("9");
  EXPECT_EQ(p.Box(2), "9");
  EXPECT_TRUE(p.Highlighted(2));
  EXPECT_TRUE(s.Visible(e, "VerifyBtn"));
}

TEST(Play, AVerifiedBoxTurnsBlackWhenChangedAndNextDealsAfresh) {
  const ModeRow& e = Row("AdditionPlay");
  DrillScene s;
  s.Open(e, 0.1);
  PlayScreen p{s, e};
  for (int i = 1; i <= 3; ++i) {
    p.Select(i);
    p.Type("99");  // never an Easy sum
  }
  s.Tap(e, "VerifyBtn");
  EXPECT_EQ(p.BoxColour(1), kRed);
  EXPECT_TRUE(s.Visible(e, "NextBtn"));
  p.Select(1);
  p.Type("1");  // a third digit: the box turns black again
  EXPECT_EQ(p.BoxColour(1), nb::Colors::Black);
  EXPECT_EQ(p.BoxColour(2), kRed);
  p.Select(2);
  p.Erase();
  EXPECT_EQ(p.Box(2), "9");
  EXPECT_EQ(p.BoxColour(2), nb::Colors::Black) << "a shortened answer is not the one verified";
  s.Tap(e, "VerifyBtn");
  EXPECT_EQ(p.BoxColour(1), kRed);
  EXPECT_EQ(p.BoxColour(2), kRed);

  // Joined into one string, so a change in any of the three questions is enough.
  const std::string before = p.Question(1) + p.Question(2) + p.Question(3);
  s.Tap(e, "NextBtn");
  EXPECT_FALSE(s.Visible(e, "VerifyBtn"));
  EXPECT_FALSE(s.Visible(e, "NextBtn"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.Box(i), "?");
    EXPECT_EQ(p.BoxColour(i), nb::Colors::Black);
    EXPECT_FALSE(p.Highlighted(i));
  }
  EXPECT_NE(p.Question(1) + p.Question(2) + p.Question(3), before);
  p.Type("5");
  EXPECT_EQ(p.Box(1), "?") << "no box is chosen after a deal";
}

}  // namespace
}  // namespace drills_test
