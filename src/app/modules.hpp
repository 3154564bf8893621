// The five arithmetic modules as data: the screens of each block, the mode buttons of its home
// in SubGameID order, and how it looks. Mode entry, the back table, the difficulty checker and
// the layouts all read this one table.
#pragma once
#include <array>
#include <string_view>

#include "app/enum_manager.hpp"
#include "app/theme.hpp"

namespace app {

struct Mode {
  EnumManager::Panel panel;  // the screen mode button n opens
  std::string_view label;    // on the button and the panel's title
  std::string_view icon;     // emoji beside the label
  bool duel = false;         // Duel screens scale with the height (match 1)
};

struct Module {
  std::string_view name;          // "Substraction": ModuleGameName and the difficulty key
  std::string_view title;         // shown to the child
  std::string_view symbol;        // operator glyph (text, so it takes the colour it is given)
  std::string_view homeOperation; // the home screen's button / HomeManager operation
  nb::Color color, tint;
  EnumManager::Panel home, setting, gameOver;
  std::array<Mode, 6> modes;      // index = SubGameID - 1
  bool resultsResetMatch;         // the Root block has no Duel
};

using P = EnumManager::Panel;

inline constexpr std::string_view kPlay = "\xF0\x9F\x8E\xAE";        // game pad
inline constexpr std::string_view kPractice = "\xF0\x9F\x93\x9D";   // memo and pencil
inline constexpr std::string_view kQuiz = "\xE2\x9D\x93";            // question mark
inline constexpr std::string_view kDuel = "\xF0\x9F\x91\xAB";        // two friends
inline constexpr std::string_view kTest = "\xE2\x9C\x85";            // check box
inline constexpr std::string_view kTime = "\xE2\x8F\xB0";            // alarm clock
inline constexpr std::string_view kLearn = "\xF0\x9F\x93\x96";       // open book

inline constexpr std::array<Module, 5> kModules{{
    {"Addition", "Addition", "+", "GoAdditionHomePanel", theme::Addition,
     theme::AdditionTint, P::AdditionHomePanel, P::AdditionSettingPanel, P::AdditionGameOverPanel,
     {{{P::AdditionPracticePanel, "Practice", kPractice},
       {P::AdditionQuizPanel, "Quiz", kQuiz},
       {P::AdditionDuelPanel, "Duel", kDuel, true},
       {P::AdditionPlayPanel, "Play", kPlay},
       {P::AdditionTestPanel, "Test", kTest},
       {P::AdditionTimePanel, "Time", kTime}}},
     true},
    {"Substraction", "Subtraction", "\xE2\x88\x92", "GoSubstractionHomePanel", theme::Substraction,
     theme::SubstractionTint, P::SubstractionHomePanel, P::SubstractionSettingPanel,
     P::SubstractionGameOverPanel,
     {{{P::SubstractionPracticePanel, "Practice", kPractice},
       {P::SubstractionQuizPanel, "Quiz", kQuiz},
       {P::SubstractionDuelPanel, "Duel", kDuel, true},
       {P::SubstractionPlayPanel, "Play", kPlay},
       {P::SubstractionTestPanel, "Test", kTest},
       {P::SubstractionTimePanel, "Time", kTime}}},
     true},
    {"Multiplication", "Multiplication", "\xC3\x97", "GoMultiplicationHomePanel",
     theme::Multiplication, theme::MultiplicationTint, P::MultiplicationHomePanel,
     P::MultiplicationSettingPanel, P::MultiplicationGameOverPanel,
     {{{P::MultiplicationLearnPanel, "Learn", kLearn},
       {P::MultiplicationPracticePanel, "Practice", kPractice},
       {P::MultiplicationQuizPanel, "Quiz", kQuiz},
       {P::MultiplicationDuelPanel, "Duel", kDuel, true},
       {P::MultiplicationPlayPanel, "Play", kPlay},
       {P::MultiplicationTestPanel, "Test", kTest}}},
     true},
    {"Division", "Division", "\xC3\xB7", "GoDivisionHomePanel", theme::Division,
     theme::DivisionTint, P::DivisionHomePanel, P::DivisionSettingPanel, P::DivisionGameOverPanel,
     {{{P::DivisionLearnPanel, "Learn", kLearn},
       {P::DivisionPracticePanel, "Practice", kPractice},
       {P::DivisionQuizPanel, "Quiz", kQuiz},
       {P::DivisionDuelPanel, "Duel", kDuel, true},
       {P::DivisionPlayPanel, "Play", kPlay},
       {P::DivisionTestPanel, "Test", kTest}}},
     true},
    {"Root", "Powers & Roots", "\xE2\x88\x9A", "GoRootHomePanel", theme::Root, theme::RootTint,
     P::RootHomePanel, P::RootSettingPanel, P::RootGameOverPanel,
     {{{P::RootLearnPanel, "Learn Powers", kLearn},
       {P::SquareRootLearnPanel, "Learn \xE2\x88\x9A", kLearn},
       {P::RootPlayPanel, "Play Powers", kPlay},
       {P::SquareRootPlayPanel, "Play \xE2\x88\x9A", kPlay},
       {P::RootPracticePanel, "Practice Powers", kPractice},
       {P::SquareRootPracticePanel, "Practice \xE2\x88\x9A", kPractice}}},
     false},
}};

// The module whose block holds a value (home .. results), or null.
constexpr const Module* ModuleOf(std::int32_t value) {
  for (const Module& m : kModules)
    if (value >= m.home && value <= m.gameOver) return &m;
  return nullptr;
}
constexpr const Module* ModuleWithHome(std::int32_t value) {
  for (const Module& m : kModules)
    if (value == m.home) return &m;
  return nullptr;
}

}  // namespace app
