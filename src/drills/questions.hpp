// The arithmetic shared by the ten-question makers (Practice, Quiz, Duel, Test, Time): the
// operand ranges of the four operations and the dealing of four distinct options. Each mode's
// own data (wrong-option and false-result ranges, text shapes) lives in its folder.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "drills/arithmetic.hpp"

namespace drills {

// Division: `first` is the quotient and `second` the divisor, drawn in that order, so every
// division shown comes out whole.
struct OperandRows {
  Range first, second;
};
// Add, Subtract, Multiply, Divide; null for Power and SquareRoot, which draw their own numbers.
const PerLevel<OperandRows>* OperandRanges(Operation op);

struct Operands {
  int num1 = 0, num2 = 0;  // as shown, left and right of the operator
  int answer = 0;          // the true result
};
// Nothing for an operation without operand ranges.
std::optional<Operands> DrawOperands(Operation op, Level level, nb::RandomSource& random);

// Wrong options of the multiple-choice questions: Practice's ranges also serve Duel, whose
// distractors are the same numbers; Quiz differs for Multiplication and Division.
struct ChoiceRows {
  PerLevel<Range> practiceWrong;
  PerLevel<Range> quizWrong;
};
// Add, Subtract, Multiply, Divide; null for Power and SquareRoot.
const ChoiceRows* ChoiceWrongRanges(Operation op);

// Four option numbers, all different, exactly one of them `right` (at `rightSlot`).
struct OptionSet {
  std::array<int, 4> numbers{};
  int rightSlot = 0;
  int lastWrong = 0;  // the wrong option drawn last (the controllers' RndmRemainAns)
};
// Draws the slot first, then a wrong option for every other slot in option order, drawing again
// while the number is already placed. `drawWrong` must be able to give three numbers besides
// `right`; every range of the drills holds at least eight.
template <class DrawWrong>
OptionSet DealOptions(int right, nb::RandomSource& random, DrawWrong&& drawWrong) {
  OptionSet set;
  set.rightSlot = random.Range(0, 3);
  set.numbers[size_t(set.rightSlot)] = right;
  for (int i = 0; i < 4; ++i) {
    if (i == set.rightSlot) continue;
    int n = drawWrong();
    auto used = [&](int v) {
      if (v == right) return true;
      for (int j = 0; j < i; ++j)
        if (j != set.rightSlot && set.numbers[size_t(j)] == v) return true;
      return false;
    };
    while (used(n)) n = drawWrong();
    set.numbers[size_t(i)] = n;
    set.lastWrong = n;
  }
  return set;
}

// "7 + 5" with the operation's operator text.
std::string EquationText(Operation op, int num1, int num2);

}  // namespace drills
