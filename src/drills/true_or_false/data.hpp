// Per-module data of the true-or-false drills (Test and Time): the false-result ranges and the
// question maker. A false result is not compared with the true one, so a "false" draw that hits
// the true result shows a true equation, judged true.
#pragma once
#include <optional>
#include <string>

#include "drills/keyboard.hpp"
#include "drills/practice_set.hpp"
#include "drills/questions.hpp"

namespace drills {

// Add, Subtract, Multiply: a false result is drawn from this range. Divide: the quotient is
// raised by a draw from it, so a false division is never true by chance.
// Null for Power and SquareRoot, which have no Test or Time.
const PerLevel<Range>* FalseResultRanges(Operation op);

struct TrueFalseQuestion {
  int num1 = 0, num2 = 0;
  int answer = 0;  // the result shown
  std::string text;
};
// Nothing for an operation the tables do not cover. A `dealt` fact (a practice game's) takes the
// place of the operand draws; the coin and the false result are drawn as for any question.
std::optional<TrueFalseQuestion> MakeTrueFalseQuestion(Operation op, Level level, nb::RandomSource& random,
                                                       const std::optional<Fact>& dealt = std::nullopt);
// Whether the equation shown holds (division: the whole-number quotient).
bool IsTrue(Operation op, int num1, int num2, int answer);

// The countdown of Time: one segment goes every this many seconds.
inline constexpr double kSegmentSeconds = 0.35;
// Segments in the bar: 20 give a child 7 s per question.
inline constexpr int kTimerSegments = 20;

// T and the left arrow answer True (the left button), F and the right arrow False.
std::span<const KeyRow> TrueFalseKeys();

}  // namespace drills
