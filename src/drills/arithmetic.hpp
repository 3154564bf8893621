// The arithmetic of the drills: levels and inclusive ranges, the operator texts of the question
// makers and whole-number results. The modules and mode screens themselves are game/modules.hpp.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/modules.hpp"
#include "platform/random/random.hpp"

namespace nb {
class Prefs;
}

namespace drills {

// Inclusive at both ends, drawn uniformly.
struct Range {
  int lo = 0, hi = 0;
  int Draw(nb::RandomSource& random) const { return random.Range(lo, hi); }
  bool Contains(int v) const { return v >= lo && v <= hi; }
};

// "Easy" and "Medium" name their rows; any other stored text plays the Hard row.
enum class Level { Easy, Medium, Hard };
Level LevelFromText(std::string_view text);
const char* LevelText(Level level);  // "Easy", "Medium", "Hard": what LevelFromText reads back
// Reads the module's key (default "Easy") afresh: a new level counts from the next question.
Level ReadLevel(const nb::Prefs& prefs, const std::string& key);

template <class T>
struct PerLevel {
  T easy, medium, hard;
  const T& operator[](Level level) const {
    return level == Level::Easy ? easy : level == Level::Medium ? medium : hard;
  }
};

// A table with one entry per operation, in Operation order; an entry left out is an operation
// the table has nothing for. At() answers null for such an operation and for a value outside
// the enum, so no table ever hands one operation's row to another; the caller logs and stops.
template <class T>
struct PerOperation {
  std::optional<T> add{}, subtract{}, multiply{}, divide{}, power{}, squareRoot{};
  const T* At(game::Operation op) const {
    const std::optional<T>* entry = nullptr;
    switch (op) {
      case game::Operation::Add: entry = &add; break;
      case game::Operation::Subtract: entry = &subtract; break;
      case game::Operation::Multiply: entry = &multiply; break;
      case game::Operation::Divide: entry = &divide; break;
      case game::Operation::Power: entry = &power; break;
      case game::Operation::SquareRoot: entry = &squareRoot; break;
    }
    return entry && *entry ? &**entry : nullptr;
  }
};

using game::Mode;
using game::ModeRow;
using game::Module;
using game::ModuleRow;
using game::Operation;

// Operator texts of the question makers (numbers go round them in plain decimal).
const char* OperatorText(Operation op);  // " + ", " - ", " x ", " ÷ "
// The operation as the history writes it: "+", "-", "x", ":", "^", "sqrt".
const char* OperationName(Operation op);
// " + ? = ", " - ? = ", " x ? = ", " ÷ ? = "; null for Power and SquareRoot, which have no Quiz.
const char* QuizOperatorText(Operation op);
inline constexpr const char* kRootSign = "√";

// num1 op num2, whole numbers only (division is only ever asked when it comes out whole).
int Apply(Operation op, int num1, int num2);
// base to the power exponent; exact for every range the drills use.
int Power(int base, int exponent);

}  // namespace drills

namespace drills {
// A text a controller wrote, read back as a whole number; `fallback` for anything else.
int ParseWhole(const std::string& text, int fallback = 0);
}  // namespace drills
