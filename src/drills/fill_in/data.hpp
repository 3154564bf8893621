// Per-module data of the fill-in drill (Play): its own operand ranges, its irregular question
// formats ("0 3 + 0 5 =", "12 x 07 =") and how many characters an answer box takes.
#pragma once
#include <string>

#include "drills/arithmetic.hpp"
#include "drills/keyboard.hpp"

namespace drills {

struct FillInQuestion {
  std::string text;          // the whole question (not for Power)
  std::string baseText;      // Power: the base ...
  std::string exponentText;  // ... and its exponent beside it
  int answer = 0;
  int num1 = 0, num2 = 0;  // as shown: left and right of the operator; base and exponent; under the root
};
// Nothing for an operation the drill has no rows for.
std::optional<FillInQuestion> MakeFillInQuestion(Operation op, Level level, nb::RandomSource& random);

// Characters an answer box takes; a digit beyond the limit is dropped (0 for an unknown
// operation: no box takes a digit).
int AnswerLimit(Operation op);

// The digits type on the keypad (Key0..Key9), Backspace is Erase, Tab and Shift+Tab tap the
// next and the previous answer box, Enter presses Next once it is shown and Check before.
std::span<const KeyRow> FillInKeys();

}  // namespace drills
