/*
 * Makes the equations of the true-or-false drills and judges them. MakeTrueFalseQuestion takes the
 * operands, settles on the true or a false result and writes the text. IsTrue later works the
 * result out again from the numbers, so the question carries no flag for which kind it is.
 */
#include "drills/true_or_false/data.hpp"

namespace drills {

const PerLevel<Range>* FalseResultRanges(Operation op) {
  using Rows = PerLevel<Range>;
  // Division's row is how far above the true quotient a false one lies.
  static const PerOperation<Rows> kRows{Rows{{1, 19}, {10, 39}, {30, 99}},     // add
                                        Rows{{1, 14}, {10, 39}, {20, 99}},     // subtract
                                        Rows{{1, 79}, {10, 299}, {100, 899}},  // multiply
                                        Rows{{1, 9}, {1, 9}, {1, 9}}};         // divide
  return kRows.At(op);
}

std::optional<TrueFalseQuestion> MakeTrueFalseQuestion(Operation op, Level level, nb::RandomSource& random,
                                                       const std::optional<Fact>& dealt) {
  const std::optional<Operands> o = DealtOrDrawn(dealt, op, level, random);
  const PerLevel<Range>* falseResults = FalseResultRanges(op);
  // The operands come first, so an operation without a range row may still use up random draws.
  if (!o || !falseResults) return std::nullopt;
  TrueFalseQuestion q{o->num1, o->num2, o->answer, {}};
  const bool showFalse = random.Range(0, 1) == 1;
  if (showFalse) {
    const Range& r = (*falseResults)[level];
    // With a draw of 3, 12 divided by 4 shows 3 + 3 = 6. For Add a draw of 15 is shown as it is,
    // whatever the operands.
    q.answer = op == Operation::Divide ? o->answer + r.Draw(random) : r.Draw(random);
  }
  q.text = EquationText(op, q.num1, q.num2) + " = " + std::to_string(q.answer);
  return q;
}

bool IsTrue(Operation op, int num1, int num2, int answer) { return Apply(op, num1, num2) == answer; }

std::span<const KeyRow> TrueFalseKeys() {
  static const KeyRow kKeys[] = {{nb::Key::T, nb::kNoModifier, "TrueBtn"},
                                 {nb::Key::Left, nb::kNoModifier, "TrueBtn"},
                                 {nb::Key::F, nb::kNoModifier, "FalseBtn"},
                                 {nb::Key::Right, nb::kNoModifier, "FalseBtn"}};
  return kKeys;
}

}  // namespace drills
