// The drill catalogue: the five modules, the thirty mode screens and what each needs to know
// (controller name, entry number, panel value and registry field, intro state, results panel,
// difficulty key, operation). Controllers and layouts read these rows; nothing here touches a
// scene, so the table can be checked on its own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/math.hpp"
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
// Reads the module's key (default "Easy") afresh: a new level counts from the next question.
Level ReadLevel(const nb::Prefs& prefs, const std::string& key);

template <class T>
struct PerLevel {
  T easy, medium, hard;
  const T& operator[](Level level) const {
    return level == Level::Easy ? easy : level == Level::Medium ? medium : hard;
  }
};

enum class Module { Addition, Substraction, Multiplication, Division, Root };
enum class Operation { Add, Subtract, Multiply, Divide, Power, SquareRoot };
enum class Mode { Learn, Practice, Quiz, Duel, Play, Test, Time };

struct ModuleInfo {
  Module module;
  const char* name;           // as the setting panel spells it: "Substraction"
  const char* difficultyKey;  // name + "Difficulty"
  int homePanel;              // Panel values
  int settingPanel;
  int resultsPanel;
  const char* resultsField;   // registry field of the results panel
  nb::Color colour;           // the module's colour (design: one per module)
  nb::Color deep;             // a darker shade for text and option faces
  nb::Color light;            // a pale shade for cards behind texts
};
const ModuleInfo& InfoOf(Module module);

struct CatalogueEntry {
  Module module;
  int entry;                  // SubGameID of the module home's mode button
  Mode mode;
  Operation operation;
  const char* controller;     // class name of the mode's controller
  int panel;                  // Panel value of the mode screen
  const char* panelField;     // registry field holding the panel object
  const char* introState;     // animator state of the intro; nullptr for Play and Learn
};

inline constexpr int kCatalogueSize = 30;
const std::array<CatalogueEntry, kCatalogueSize>& Catalogue();
const CatalogueEntry* EntryForPanel(int panelValue);
const CatalogueEntry* EntryForController(std::string_view controller);

// Operator texts of the question makers (numbers go round them in plain decimal).
const char* OperatorText(Operation op);      // " + ", " - ", " x ", " ÷ "
const char* QuizOperatorText(Operation op);  // " + ? = ", " - ? = ", " x ? = ", " ÷ ? = "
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
