/*
 * Holds the number ranges of the four basic operations and draws operands from them. A table is
 * picked by operation, then a row by level; a null table means the operation has no ranges, which
 * DrawOperands passes on as an empty result.
 */
#include "drills/questions.hpp"

namespace drills {

const PerLevel<OperandRows>* OperandRanges(Operation op) {
  // In every Subtract row the smallest first operand exceeds the largest second one, so a
  // difference is never below 1.
  using Rows = PerLevel<OperandRows>;
  static const PerOperation<Rows> kRows{Rows{{{1, 8}, {1, 14}}, {{5, 19}, {20, 49}}, {{30, 49}, {30, 89}}},  // add
                                        Rows{{{7, 14}, {1, 6}}, {{20, 39}, {5, 19}}, {{40, 99}, {20, 39}}},  // subtract
                                        Rows{{{1, 9}, {1, 9}}, {{10, 29}, {1, 9}}, {{10, 29}, {10, 29}}},    // multiply
                                        Rows{{{1, 9}, {1, 9}}, {{5, 19}, {5, 14}}, {{10, 29}, {10, 19}}}};   // divide
  return kRows.At(op);
}

// The third Multiply row for Practice, 100 to 899, spans its products, from 10 times 10 to 29
// times 29, which is 841.
const ChoiceRows* ChoiceWrongRanges(Operation op) {
  static const PerOperation<ChoiceRows> kRows{
      ChoiceRows{{{1, 14}, {20, 69}, {30, 199}}, {{1, 14}, {20, 69}, {30, 199}}},  // add
      ChoiceRows{{{1, 14}, {15, 39}, {25, 99}}, {{1, 14}, {15, 39}, {25, 99}}},    // subtract
      ChoiceRows{{{1, 69}, {10, 199}, {100, 899}}, {{1, 9}, {1, 9}, {10, 29}}},    // multiply
      ChoiceRows{{{1, 9}, {5, 19}, {10, 29}}, {{1, 9}, {5, 14}, {10, 19}}}};       // divide
  return kRows.At(op);
}

std::optional<Operands> DrawOperands(Operation op, Level level, nb::RandomSource& random) {
  const PerLevel<OperandRows>* table = OperandRanges(op);
  if (!table) return std::nullopt;
  const OperandRows& rows = (*table)[level];
  Operands o;
  // Drawing quotient and divisor avoids remainders: quotient 6 and divisor 4 show 24 divided by 4.
  // Divisor ranges start at 1 or higher, so zero never occurs.
  if (op == Operation::Divide) {
    o.answer = rows.first.Draw(random);
    o.num2 = rows.second.Draw(random);
    o.num1 = o.num2 * o.answer;
    return o;
  }
  o.num1 = rows.first.Draw(random);
  o.num2 = rows.second.Draw(random);
  o.answer = Apply(op, o.num1, o.num2);
  return o;
}

// Leaves off the "= ?", which the caller appends if it wants one.
std::string EquationText(Operation op, int num1, int num2) {
  return std::to_string(num1) + OperatorText(op) + std::to_string(num2);
}

}  // namespace drills
