/*
 * Builds a multiple-choice question from an operation, mode and level. Power and square root use
 * the tables here and return early; the other operations take operands and wrong-option ranges
 * from the shared question tables. Each branch settles the asked number before dealing options,
 * because DealOptions has to place it and keep the wrong ones different from it.
 */
#include "drills/multiple_choice/data.hpp"

namespace drills {

const PerLevel<PowerRow>& PowerRows() {
  static const PerLevel<PowerRow> kRows{
      {{1, 7}, {1, 3}, {5, 19}}, {{1, 13}, {1, 3}, {10, 29}}, {{1, 19}, {1, 4}, {10, 29}}};
  return kRows;
}

const PerLevel<Range>& SquareRootRows() {
  static const PerLevel<Range> kRows{{1, 10}, {1, 20}, {1, 30}};
  return kRows;
}

std::optional<ChoiceQuestion> MakeChoiceQuestion(Operation op, Mode mode, Level level, nb::RandomSource& random,
                                                 const std::optional<Fact>& dealt) {
  ChoiceQuestion q;
  if (op == Operation::Power) {
    const PowerRow& row = PowerRows()[level];
    q.num1 = dealt ? dealt->num1 : row.base.Draw(random);
    q.num2 = dealt ? dealt->num2 : row.exponent.Draw(random);
    // With base 3 and exponent 2 the power is 9; the first row's offsets of 5 to 19 then put the
    // wrong options between 14 and 28.
    q.answer = q.asked = Power(q.num1, q.num2);
    q.text = std::to_string(q.num1);
    q.exponentText = std::to_string(q.num2);
    // Every wrong option is the power plus a draw, so the right option is always the smallest.
    q.options = DealOptions(q.answer, random, [&] { return q.answer + row.wrongOffset.Draw(random); });
    return q;
  }
  if (op == Operation::SquareRoot) {
    const Range& row = SquareRootRows()[level];
    // Works back from the root so the number shown is a perfect square: root 7 shows 49.
    q.answer = q.asked = dealt ? dealt->Result() : row.Draw(random);
    q.num1 = q.answer * q.answer;
    q.text = std::string(kRootSign) + std::to_string(q.num1) + " = ?";
    q.options = DealOptions(q.answer, random, [&] { return row.Draw(random); });
    return q;
  }
  const std::optional<Operands> o = DealtOrDrawn(dealt, op, level, random);
  const ChoiceRows* rows = ChoiceWrongRanges(op);
  // A dealt fact yields operands even without a range table, so the wrong-option rows need their
  // own check.
  if (!o || !rows) return std::nullopt;
  q.num1 = o->num1;
  q.num2 = o->num2;
  q.answer = o->answer;
  const bool quiz = mode == Mode::Quiz;
  if (quiz) {
    q.asked = q.num2;
    q.text = std::to_string(q.num1) + QuizOperatorText(op) + std::to_string(q.answer);
  } else {
    q.asked = q.answer;
    q.text = EquationText(op, q.num1, q.num2) + " = ?";
  }
  // The range must suit the asked number: for 12 times 15 at the third level, a Quiz asks 15 among
  // 10 to 29, Practice 180 among 100 to 899.
  const Range wrong = quiz ? rows->quizWrong[level] : rows->practiceWrong[level];
  q.options = DealOptions(q.asked, random, [&] { return wrong.Draw(random); });
  return q;
}

// The table is static, so the returned span stays valid. Its names must match the option objects
// the panel builds.
std::span<const KeyRow> ChoiceKeys() {
  static const KeyRow kKeys[] = {{nb::Key::Num1, nb::kNoModifier, "Option0"},
                                 {nb::Key::Num2, nb::kNoModifier, "Option1"},
                                 {nb::Key::Num3, nb::kNoModifier, "Option2"},
                                 {nb::Key::Num4, nb::kNoModifier, "Option3"}};
  return kKeys;
}

}  // namespace drills
