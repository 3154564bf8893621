// Per-module data of the multiple-choice drills (Practice and Quiz): wrong-option ranges, the
// power and square-root rows, and the question maker that turns them into a question with four
// options. The wrong options are not always drawn from the right option's range.
#pragma once
#include <optional>
#include <string>

#include "drills/keyboard.hpp"
#include "drills/practice_set.hpp"
#include "drills/questions.hpp"

namespace drills {

// Power: base, exponent, and the wrong options as the power plus a fresh draw.
struct PowerRow {
  Range base, exponent, wrongOffset;
};
const PerLevel<PowerRow>& PowerRows();
// Square root: the root and the wrong options share one range.
const PerLevel<Range>& SquareRootRows();

struct ChoiceQuestion {
  int num1 = 0, num2 = 0;    // operands as shown (power: base and exponent; root: the square)
  int answer = 0;            // Practice: the value asked; Quiz: the result shown
  int asked = 0;             // the number on the right option
  std::string text;          // QuestionText
  std::string exponentText;  // power only: the small text beside the base
  OptionSet options;
};
// Nothing for an operation the tables do not cover. A `dealt` fact (a practice game's) takes the
// place of the operand draws; the options are dealt as for any question.
std::optional<ChoiceQuestion> MakeChoiceQuestion(Operation op, Mode mode, Level level, nb::RandomSource& random,
                                                 const std::optional<Fact>& dealt = std::nullopt);

// Keys 1 to 4 pick Option0..Option3, in reading order (top row, then bottom row).
std::span<const KeyRow> ChoiceKeys();

}  // namespace drills
