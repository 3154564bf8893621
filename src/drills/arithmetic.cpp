/*
 * Holds the number work and the fixed wordings behind a drill question. A stored setting becomes a
 * Level, an Operation becomes the text shown, the quiz text or the name kept in the history, and
 * Apply computes the result, leaving powers to Power. The functions keep no state, so they can be
 * called in any order.
 */
#include "drills/arithmetic.hpp"

#include "platform/prefs/prefs.hpp"

namespace drills {

Level LevelFromText(std::string_view text) {
  if (text == "Easy") return Level::Easy;
  if (text == "Medium") return Level::Medium;
  return Level::Hard;
}

const char* LevelText(Level level) {
  switch (level) {
    case Level::Easy: return "Easy";
    case Level::Medium: return "Medium";
    case Level::Hard: return "Hard";
  }
  return "Hard";
}

Level ReadLevel(const nb::Prefs& prefs, const std::string& key) { return LevelFromText(prefs.GetString(key, "Easy")); }

const char* OperatorText(Operation op) {
  switch (op) {
    case Operation::Add: return " + ";
    case Operation::Subtract: return " - ";
    case Operation::Multiply: return " x ";
    case Operation::Divide: return " ÷ ";
    case Operation::Power: return "";
    case Operation::SquareRoot: return kRootSign;
  }
  return "";
}

const char* OperationName(Operation op) {
  switch (op) {
    case Operation::Add: return "+";
    case Operation::Subtract: return "-";
    case Operation::Multiply: return "x";
    case Operation::Divide: return ":";
    case Operation::Power: return "^";
    case Operation::SquareRoot: return "sqrt";
  }
  return "?";
}

// Callers must test for null before building a string from the result.
const char* QuizOperatorText(Operation op) {
  switch (op) {
    case Operation::Add: return " + ? = ";
    case Operation::Subtract: return " - ? = ";
    case Operation::Multiply: return " x ? = ";
    case Operation::Divide: return " ÷ ? = ";
    case Operation::Power:
    case Operation::SquareRoot: return nullptr;
  }
  return nullptr;
}

int Apply(Operation op, int num1, int num2) {
  switch (op) {
    case Operation::Add: return num1 + num2;
    case Operation::Subtract: return num1 - num2;
    case Operation::Multiply: return num1 * num2;
    // A zero divisor yields 0 instead of undefined behaviour.
    case Operation::Divide: return num2 == 0 ? 0 : num1 / num2;
    case Operation::Power: return Power(num1, num2);
    // Here num1 is the root, not the number under the sign: 7 gives 49.
    case Operation::SquareRoot: return num1 * num1;
  }
  return 0;
}

int Power(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace drills

#include <charconv>

namespace drills {
// The whole text must be one number that fits an int: "12" gives 12, while "12a" stops early and
// "" or an overflow fails, each giving the fallback.
int ParseWhole(const std::string& text, int fallback) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty() ? value : fallback;
}
}  // namespace drills
