// The game model: the five arithmetic modules and their thirty mode screens, written once.
// The shell's homes and back steps, the settings room, the drills and the screenshots all read
// these rows; adding a module is one row here plus its panel values and registry fields.
//
// What never changes: a module's modes are listed in SubGameID order (mode button n opens
// modes[n - 1]); rows name panels by their Panel value, never by a raw number.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/enum_manager.hpp"
#include "game/theme.hpp"
#include "platform/base/math.hpp"

namespace game {

enum class Module { Addition, Subtraction, Multiplication, Division, Root };
enum class Operation { Add, Subtract, Multiply, Divide, Power, SquareRoot };
enum class Mode { Learn, Practice, Quiz, Duel, Play, Test, Time };

inline constexpr int kModuleCount = 5;
inline constexpr int kModesPerModule = 6;
inline constexpr int kModeCount = kModuleCount * kModesPerModule;

// One mode screen. The first five fields are written in the table; the rest follow from them.
struct ModeRow {
  EnumManager::Panel panel;  // the screen mode button `subGameId` opens
  Mode mode;
  Operation operation;
  const char* controller;            // class name of the screen's controller ("SubstarctQuiz")
  const char* label;                 // on the mode button and the screen's title
  Module module{};                   // the module whose home lists it
  int subGameId = 0;                 // 1..6: the mode button of the module home
  const char* icon = "";             // emoji beside the label
  const char* introState = nullptr;  // animator state of the intro; null for Play and Learn
  bool duel = false;                 // Duel screens scale with the height (match 1)
};

struct ModuleRow {
  Module module;
  const char* name;           // as stored: ModuleGameName, difficulty key stem ("Substraction")
  const char* title;          // shown to the child
  const char* symbol;         // operator glyph (text, so it takes the colour it is given)
  const char* homeOperation;  // the home screen's button, named after HomeManager's operation
  nb::Color color;            // the module's colour
  nb::Color tint;             // its pale shade: screen backgrounds and cards behind texts
  nb::Color deep;             // its dark shade (the base 40 % to black): text and faces on the tint
  const char* sampleFact;     // the friendly sum at the foot of the module home
  EnumManager::Panel homePanel, settingPanel, resultsPanel;
  const char* difficultyKey;  // preference key of the module's level
  bool resultsResetMatch;     // the Root block has no Duel
  std::array<ModeRow, kModesPerModule> modes;
};

// Emoji of the mode buttons.
inline constexpr const char* kPlayIcon = "\xF0\x9F\x8E\xAE";      // game pad
inline constexpr const char* kPracticeIcon = "\xF0\x9F\x93\x9D";  // memo and pencil
inline constexpr const char* kQuizIcon = "\xE2\x9D\x93";          // question mark
inline constexpr const char* kDuelIcon = "\xF0\x9F\x91\xAB";      // two friends
inline constexpr const char* kTestIcon = "\xE2\x9C\x85";          // check box
inline constexpr const char* kTimeIcon = "\xE2\x8F\xB0";          // alarm clock
inline constexpr const char* kLearnIcon = "\xF0\x9F\x93\x96";     // open book

constexpr const char* IconOf(Mode mode) {
  switch (mode) {
    case Mode::Learn: return kLearnIcon;
    case Mode::Practice: return kPracticeIcon;
    case Mode::Quiz: return kQuizIcon;
    case Mode::Duel: return kDuelIcon;
    case Mode::Play: return kPlayIcon;
    case Mode::Test: return kTestIcon;
    case Mode::Time: return kTimeIcon;
  }
  return nullptr;  // not reached: every mode is listed
}

// Every module keeps the Addition wording of the intro states; Play and Learn have no intro.
constexpr const char* IntroStateOf(Mode mode) {
  switch (mode) {
    case Mode::Practice:
    case Mode::Quiz: return "Addition Practice";
    case Mode::Duel: return "Addition Duel";
    case Mode::Test: return "Addition Test";
    case Mode::Time: return "Addition Time";
    case Mode::Play:
    case Mode::Learn: return nullptr;
  }
  return nullptr;
}

namespace detail {
// Fills what each mode row owes to its place in its module.
constexpr ModuleRow WithModes(ModuleRow row) {
  for (size_t i = 0; i < row.modes.size(); ++i) {
    ModeRow& m = row.modes[i];
    m.module = row.module;
    m.subGameId = int(i) + 1;
    m.icon = IconOf(m.mode);
    m.introState = IntroStateOf(m.mode);
    m.duel = m.mode == Mode::Duel;
  }
  return row;
}
}  // namespace detail

namespace table {
using P = EnumManager::Panel;
using D = Mode;
using O = Operation;
inline constexpr const char* kRootSign = "\xE2\x88\x9A";
}  // namespace table

// In Module order.
inline constexpr std::array<ModuleRow, kModuleCount> kModules{{
    detail::WithModes(
        {Module::Addition,
         "Addition",
         "Addition",
         "+",
         "GoAdditionHomePanel",
         theme::Addition,
         theme::AdditionTint,
         nb::Color::Hex(0x1F4F29),
         "3 + 4 = 7",
         table::P::AdditionHomePanel,
         table::P::AdditionSettingPanel,
         table::P::AdditionGameOverPanel,
         "AdditionDifficulty",
         true,
         {{{table::P::AdditionPracticePanel, table::D::Practice, table::O::Add, "AdditionPractice", "Practice"},
           {table::P::AdditionQuizPanel, table::D::Quiz, table::O::Add, "AdditionQuiz", "Quiz"},
           {table::P::AdditionDuelPanel, table::D::Duel, table::O::Add, "AdditionDuel", "Duel"},
           {table::P::AdditionPlayPanel, table::D::Play, table::O::Add, "AdditionPlay", "Play"},
           {table::P::AdditionTestPanel, table::D::Test, table::O::Add, "AdditionTest", "Test"},
           {table::P::AdditionTimePanel, table::D::Time, table::O::Add, "AdditionTime", "Time"}}}}),
    detail::WithModes(
        {Module::Subtraction,
         "Substraction",
         "Subtraction",
         "\xE2\x88\x92",
         "GoSubstractionHomePanel",
         theme::Subtraction,
         theme::SubtractionTint,
         nb::Color::Hex(0x6F3500),
         "9 - 5 = 4",
         table::P::SubstractionHomePanel,
         table::P::SubstractionSettingPanel,
         table::P::SubstractionGameOverPanel,
         "SubstractionDifficulty",
         true,
         {{{table::P::SubstractionPracticePanel, table::D::Practice, table::O::Subtract, "SubstractPractice",
            "Practice"},
           {table::P::SubstractionQuizPanel, table::D::Quiz, table::O::Subtract, "SubstarctQuiz", "Quiz"},
           {table::P::SubstractionDuelPanel, table::D::Duel, table::O::Subtract, "SubstractDuel", "Duel"},
           {table::P::SubstractionPlayPanel, table::D::Play, table::O::Subtract, "SubstractPlay", "Play"},
           {table::P::SubstractionTestPanel, table::D::Test, table::O::Subtract, "SubstractTest", "Test"},
           {table::P::SubstractionTimePanel, table::D::Time, table::O::Subtract, "SubstractTime", "Time"}}}}),
    detail::WithModes(
        {Module::Multiplication,
         "Multiplication",
         "Multiplication",
         "\xC3\x97",
         "GoMultiplicationHomePanel",
         theme::Multiplication,
         theme::MultiplicationTint,
         nb::Color::Hex(0x14467F),
         "3 x 4 = 12",
         table::P::MultiplicationHomePanel,
         table::P::MultiplicationSettingPanel,
         table::P::MultiplicationGameOverPanel,
         "MultiplicationDifficulty",
         true,
         {{{table::P::MultiplicationLearnPanel, table::D::Learn, table::O::Multiply, "MultiplyLearn", "Learn"},
           {table::P::MultiplicationPracticePanel, table::D::Practice, table::O::Multiply, "MultiplyPractice",
            "Practice"},
           {table::P::MultiplicationQuizPanel, table::D::Quiz, table::O::Multiply, "MultiplyQuiz", "Quiz"},
           {table::P::MultiplicationDuelPanel, table::D::Duel, table::O::Multiply, "MultiplyDuel", "Duel"},
           {table::P::MultiplicationPlayPanel, table::D::Play, table::O::Multiply, "MultiplyPlay", "Play"},
           {table::P::MultiplicationTestPanel, table::D::Test, table::O::Multiply, "MultiplyTest", "Test"}}}}),
    detail::WithModes(
        {Module::Division,
         "Division",
         "Division",
         "\xC3\xB7",
         "GoDivisionHomePanel",
         theme::Division,
         theme::DivisionTint,
         nb::Color::Hex(0x553483),
         "12 \xC3\xB7 3 = 4",
         table::P::DivisionHomePanel,
         table::P::DivisionSettingPanel,
         table::P::DivisionGameOverPanel,
         "DivisionDifficulty",
         true,
         {{{table::P::DivisionLearnPanel, table::D::Learn, table::O::Divide, "DivisionLearn", "Learn"},
           {table::P::DivisionPracticePanel, table::D::Practice, table::O::Divide, "DivisionPractice", "Practice"},
           {table::P::DivisionQuizPanel, table::D::Quiz, table::O::Divide, "DivisionQuiz", "Quiz"},
           {table::P::DivisionDuelPanel, table::D::Duel, table::O::Divide, "DivisionDuel", "Duel"},
           {table::P::DivisionPlayPanel, table::D::Play, table::O::Divide, "DivisionPlay", "Play"},
           {table::P::DivisionTestPanel, table::D::Test, table::O::Divide, "DivisionTest", "Test"}}}}),
    detail::WithModes(
        {Module::Root,
         "Root",
         "Powers & Roots",
         table::kRootSign,
         "GoRootHomePanel",
         theme::Root,
         theme::RootTint,
         nb::Color::Hex(0x0D4F48),
         "2\xC2\xB2 = 4   \xE2\x88\x9A"
         "49 = 7",
         table::P::RootHomePanel,
         table::P::RootSettingPanel,
         table::P::RootGameOverPanel,
         "RootDifficulty",
         false,
         {{{table::P::RootLearnPanel, table::D::Learn, table::O::Power, "RootLearn", "Learn Powers"},
           {table::P::SquareRootLearnPanel, table::D::Learn, table::O::SquareRoot, "SquareRootLearn",
            "Learn \xE2\x88\x9A"},
           {table::P::RootPlayPanel, table::D::Play, table::O::Power, "RootPlay", "Play Powers"},
           {table::P::SquareRootPlayPanel, table::D::Play, table::O::SquareRoot, "SquareRootPlay", "Play \xE2\x88\x9A"},
           {table::P::RootPracticePanel, table::D::Practice, table::O::Power, "RootPractice", "Practice Powers"},
           {table::P::SquareRootPracticePanel, table::D::Practice, table::O::SquareRoot, "SquareRootPractice",
            "Practice \xE2\x88\x9A"}}}}),
}};

// The row of a module: kModules is in Module order, which the build checks below.
constexpr const ModuleRow& RowOf(Module module) { return kModules[size_t(module)]; }

// Lookups by value: null for a value no row has (the caller logs it and does nothing).
const ModuleRow* ModuleWithHome(std::int32_t panelValue);  // the module whose home this is
const ModuleRow* ModuleOfPanel(std::int32_t panelValue);   // the module whose block holds it
const ModeRow* ModeOfPanel(std::int32_t panelValue);
const ModeRow* ModeOfController(std::string_view controller);
// The mode button `subGameId` of a module; null outside 1..6.
const ModeRow* ModeOfButton(const ModuleRow& module, std::int32_t subGameId);

// All thirty mode rows, module by module in SubGameID order.
const std::array<const ModeRow*, kModeCount>& AllModes();

}  // namespace game
