/*
 * Keeps two fixed tables, one row per module and one per mode screen, and the functions that find
 * rows in them. InfoOf goes straight to a module's row by its enum value, while the mode screens
 * are searched by panel value or controller name. A found row then tells the caller which mode,
 * operation and panel it deals with. The rest turns operations into texts and results and reads
 * levels and typed numbers back. The tables never change once built, so references and pointers to
 * rows stay valid while the program runs.
 */
#include "drills/catalogue.hpp"

#include "app/theme.hpp"
#include "platform/prefs/prefs.hpp"

namespace drills {

Level LevelFromText(std::string_view text) {
  if (text == "Easy") return Level::Easy;
  if (text == "Medium") return Level::Medium;
  return Level::Hard;
}

// A key that was never stored reads as "Easy", whereas a stored text that is not recognised plays
// as Hard.
Level ReadLevel(const nb::Prefs& prefs, const std::string& key) {
  return LevelFromText(prefs.GetString(key, "Easy"));
}

const ModuleInfo& InfoOf(Module module) {
  static const std::array<ModuleInfo, 5> kModules{{
      {Module::Addition, "Addition", "AdditionDifficulty", 3, 4, 11, "AdditionGameOverPanel",
       theme::Addition, nb::Color::Hex(0x2A7A3B), theme::AdditionTint},
      {Module::Substraction, "Substraction", "SubstractionDifficulty", 12, 13, 20,
       "SubstractGameOverPanel", theme::Substraction, nb::Color::Hex(0xA8560C), theme::SubstractionTint},
      {Module::Multiplication, "Multiplication", "MultiplicationDifficulty", 21, 22, 29,
       "MultiplicationGameOverPanel", theme::Multiplication, nb::Color::Hex(0x1F5AA0),
       theme::MultiplicationTint},
      {Module::Division, "Division", "DivisionDifficulty", 30, 31, 38, "DivisionGameOverPanel",
       theme::Division, nb::Color::Hex(0x5E35A0), theme::DivisionTint},
      {Module::Root, "Root", "RootDifficulty", 39, 40, 47, "RootGameOverPanel", theme::Root,
       nb::Color::Hex(0x0E7068), theme::RootTint},
  }};
  // The enum value is the index, so the rows must stay in the order of Module; a row out of place
  // would give one module another's panels, key and colours. The index is not checked, so only the
  // five enumerators may be passed.
  return kModules[static_cast<size_t>(module)];
}

namespace {
using M = Module;
using D = Mode;
using O = Operation;
// Shared by the Practice and the Quiz rows.
constexpr const char* kPractice = "Addition Practice";
constexpr const char* kDuel = "Addition Duel";
constexpr const char* kTest = "Addition Test";
constexpr const char* kTime = "Addition Time";
}  // namespace

// Built on the first call and shared from then on. Within a module the rows follow the entry
// number, from 1 to 6, not the panel value: in Root, entry 2 has panel 44 and entry 3 has panel
// 42. A panel therefore cannot be worked out from the entry and must be read from its row.
const std::array<CatalogueEntry, kCatalogueSize>& Catalogue() {
  // Every module keeps the Addition wording of the intro states.
  static const std::array<CatalogueEntry, kCatalogueSize> kEntries{{
      {M::Addition, 1, D::Practice, O::Add, "AdditionPractice", 5, "AdditionPracticePanel", kPractice},
      {M::Addition, 2, D::Quiz, O::Add, "AdditionQuiz", 6, "AdditionQuizPanel", kPractice},
      {M::Addition, 3, D::Duel, O::Add, "AdditionDuel", 7, "AdditionDuelPanel", kDuel},
      {M::Addition, 4, D::Play, O::Add, "AdditionPlay", 8, "AdditionPlayPanel", nullptr},
      {M::Addition, 5, D::Test, O::Add, "AdditionTest", 9, "AdditionTestPanel", kTest},
      {M::Addition, 6, D::Time, O::Add, "AdditionTime", 10, "AdditionTimePanel", kTime},
      {M::Substraction, 1, D::Practice, O::Subtract, "SubstractPractice", 14, "SubstractPracticePanel", kPractice},
      {M::Substraction, 2, D::Quiz, O::Subtract, "SubstarctQuiz", 15, "SubstractQuizPanel", kPractice},
      {M::Substraction, 3, D::Duel, O::Subtract, "SubstractDuel", 16, "SubstractDuelPanel", kDuel},
      {M::Substraction, 4, D::Play, O::Subtract, "SubstractPlay", 17, "SubstractPlayPanel", nullptr},
      {M::Substraction, 5, D::Test, O::Subtract, "SubstractTest", 18, "SubstractTestPanel", kTest},
      {M::Substraction, 6, D::Time, O::Subtract, "SubstractTime", 19, "SubstractTimePanel", kTime},
      {M::Multiplication, 1, D::Learn, O::Multiply, "MultiplyLearn", 23, "MultiplicationLearnPanel", nullptr},
      {M::Multiplication, 2, D::Practice, O::Multiply, "MultiplyPractice", 24, "MultiplicationPracticePanel", kPractice},
      {M::Multiplication, 3, D::Quiz, O::Multiply, "MultiplyQuiz", 25, "MultiplicationQuizPanel", kPractice},
      {M::Multiplication, 4, D::Duel, O::Multiply, "MultiplyDuel", 26, "MultiplicationDuelPanel", kDuel},
      {M::Multiplication, 5, D::Play, O::Multiply, "MultiplyPlay", 27, "MultiplicationPlayPanel", nullptr},
      {M::Multiplication, 6, D::Test, O::Multiply, "MultiplyTest", 28, "MultiplicationTestPanel", kTest},
      {M::Division, 1, D::Learn, O::Divide, "DivisionLearn", 32, "DivisionLearnPanel", nullptr},
      {M::Division, 2, D::Practice, O::Divide, "DivisionPractice", 33, "DivisionPracticePanel", kPractice},
      {M::Division, 3, D::Quiz, O::Divide, "DivisionQuiz", 34, "DivisionQuizPanel", kPractice},
      {M::Division, 4, D::Duel, O::Divide, "DivisionDuel", 35, "DivisionDuelPanel", kDuel},
      {M::Division, 5, D::Play, O::Divide, "DivisionPlay", 36, "DivisionPlayPanel", nullptr},
      {M::Division, 6, D::Test, O::Divide, "DivisionTest", 37, "DivisionTestPanel", kTest},
      {M::Root, 1, D::Learn, O::Power, "RootLearn", 41, "RootLearnPanel", nullptr},
      {M::Root, 2, D::Learn, O::SquareRoot, "SquareRootLearn", 44, "SquareRootLearnPanel", nullptr},
      {M::Root, 3, D::Play, O::Power, "RootPlay", 42, "RootPlayPanel", nullptr},
      {M::Root, 4, D::Play, O::SquareRoot, "SquareRootPlay", 45, "SquareRootPlayPanel", nullptr},
      {M::Root, 5, D::Practice, O::Power, "RootPractice", 43, "RootPracticePanel", kPractice},
      {M::Root, 6, D::Practice, O::SquareRoot, "SquareRootPractice", 46, "SquareRootPracticePanel", kPractice},
  }};
  return kEntries;
}

// Null for a value that is no mode screen, such as 3, 4 or 11, which are Addition's home, setting
// and results panels. BuildDrillPanel relies on this to leave such panels alone. With thirty rows
// a plain scan is enough, and panel values must be unique because the first match wins.
const CatalogueEntry* EntryForPanel(int panelValue) {
  for (const auto& e : Catalogue())
    if (e.panel == panelValue) return &e;
  return nullptr;
}

// Compares the characters, not the pointers, so any equal text finds the row; case and spelling
// must match exactly.
const CatalogueEntry* EntryForController(std::string_view controller) {
  for (const auto& e : Catalogue())
    if (controller == e.controller) return &e;
  return nullptr;
}

// Power has no sign between its numbers, so its text is empty, and the root sign stands before a
// number instead of between two.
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

const char* QuizOperatorText(Operation op) {
  switch (op) {
    case Operation::Add: return " + ? = ";
    case Operation::Subtract: return " - ? = ";
    case Operation::Multiply: return " x ? = ";
    case Operation::Divide: return " ÷ ? = ";
    // Power and SquareRoot get an empty text, not null, so the result can be joined to a string
    // untested.
    default: return "";
  }
}

// For SquareRoot num1 is the root and num2 is ignored, so 7 gives 49, the number to put under the
// sign. Division drops any remainder and answers 0 for a zero divisor.
int Apply(Operation op, int num1, int num2) {
  switch (op) {
    case Operation::Add: return num1 + num2;
    case Operation::Subtract: return num1 - num2;
    case Operation::Multiply: return num1 * num2;
    case Operation::Divide: return num2 == 0 ? 0 : num1 / num2;
    case Operation::Power: return Power(num1, num2);
    case Operation::SquareRoot: return num1 * num1;
  }
  return 0;
}

// Multiplies once per step: 2 and 3 run 1, 2, 4, 8. An exponent of 0 or less skips the loop and
// gives 1. Overflow is not checked, so the operands must keep the result within an int.
int Power(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace drills

#include <charconv>

namespace drills {
int ParseWhole(const std::string& text, int fallback) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Success alone is not enough, since from_chars also accepts a leading number: "12a" parses as
  // 12 but leaves ptr at the "a", so the fallback is returned. Leading spaces, a plus sign and
  // values too large for an int fail as well.
  return ec == std::errc() && ptr == end && !text.empty() ? value : fallback;
}
}  // namespace drills
