/*
 * Translates between Panel values, their names and the objects that show them, and settles which
 * holder of the current screen is the registered one. One table serves the three lookups: two
 * index it by value, and PanelFromName searches it and returns the row number as the value. The
 * row order must therefore stay the enum order, and a new value needs its row at the same
 * position. The lookups are static and work before any holder exists.
 */
#include "game/enum_manager.hpp"

#include <array>

#include "platform/runtime/runtime.hpp"

namespace {

// The two names are equal except in the Substraction block and in rows 49 to 58. Value 12, for
// example, is SubstractionHomePanel by name and SubstractHomePanel by object, so neither can stand
// in for the other.
struct PanelRow {
  std::string_view name;    // the Panel value's name
  std::string_view object;  // the registry (or hub handler) field that shows it
};

// Value order; the Substraction block's objects use the shorter module word.
constexpr std::array<PanelRow, EnumManager::kPanelCount> kPanels{{
    {"HomePanel", "HomePanel"},
    {"HomeSettingPanel", "HomeSettingPanel"},
    {"GameExitPanel", "GameExitPanel"},
    {"AdditionHomePanel", "AdditionHomePanel"},
    {"AdditionSettingPanel", "AdditionSettingPanel"},
    {"AdditionPracticePanel", "AdditionPracticePanel"},
    {"AdditionQuizPanel", "AdditionQuizPanel"},
    {"AdditionDuelPanel", "AdditionDuelPanel"},
    {"AdditionPlayPanel", "AdditionPlayPanel"},
    {"AdditionTestPanel", "AdditionTestPanel"},
    {"AdditionTimePanel", "AdditionTimePanel"},
    {"AdditionGameOverPanel", "AdditionGameOverPanel"},
    {"SubstractionHomePanel", "SubstractHomePanel"},
    {"SubstractionSettingPanel", "SubstractSettingPanel"},
    {"SubstractionPracticePanel", "SubstractPracticePanel"},
    {"SubstractionQuizPanel", "SubstractQuizPanel"},
    {"SubstractionDuelPanel", "SubstractDuelPanel"},
    {"SubstractionPlayPanel", "SubstractPlayPanel"},
    {"SubstractionTestPanel", "SubstractTestPanel"},
    {"SubstractionTimePanel", "SubstractTimePanel"},
    {"SubstractionGameOverPanel", "SubstractGameOverPanel"},
    {"MultiplicationHomePanel", "MultiplicationHomePanel"},
    {"MultiplicationSettingPanel", "MultiplicationSettingPanel"},
    {"MultiplicationLearnPanel", "MultiplicationLearnPanel"},
    {"MultiplicationPracticePanel", "MultiplicationPracticePanel"},
    {"MultiplicationQuizPanel", "MultiplicationQuizPanel"},
    {"MultiplicationDuelPanel", "MultiplicationDuelPanel"},
    {"MultiplicationPlayPanel", "MultiplicationPlayPanel"},
    {"MultiplicationTestPanel", "MultiplicationTestPanel"},
    {"MultiplicationGameOverPanel", "MultiplicationGameOverPanel"},
    {"DivisionHomePanel", "DivisionHomePanel"},
    {"DivisionSettingPanel", "DivisionSettingPanel"},
    {"DivisionLearnPanel", "DivisionLearnPanel"},
    {"DivisionPracticePanel", "DivisionPracticePanel"},
    {"DivisionQuizPanel", "DivisionQuizPanel"},
    {"DivisionDuelPanel", "DivisionDuelPanel"},
    {"DivisionPlayPanel", "DivisionPlayPanel"},
    {"DivisionTestPanel", "DivisionTestPanel"},
    {"DivisionGameOverPanel", "DivisionGameOverPanel"},
    {"RootHomePanel", "RootHomePanel"},
    {"RootSettingPanel", "RootSettingPanel"},
    {"RootLearnPanel", "RootLearnPanel"},
    {"RootPlayPanel", "RootPlayPanel"},
    {"RootPracticePanel", "RootPracticePanel"},
    {"SquareRootLearnPanel", "SquareRootLearnPanel"},
    {"SquareRootPlayPanel", "SquareRootPlayPanel"},
    {"SquareRootPracticePanel", "SquareRootPracticePanel"},
    {"RootGameOverPanel", "RootGameOverPanel"},
    {"MoreGamesHomePanel", "MoreGamesHomePanel"},
    {"MoreGames2048Panel", "Canvas2048"},
    {"MoreGames2048GameOverPanel", "GameOverPanel2048"},
    {"MoreGames2048GameWinPanel", "WinPanel2048"},
    {"MoreGames15Panel", "FifteenCanvas"},
    {"MoreGames15TutorialPanel", "FifteenInstructionPanel"},
    {"MoreGames15WinPanel", "FifteenWinPanel"},
    {"MoreGamesPuzzle", "PuzzleCanvas"},
    {"MoreGamesPuzzleWinPanel", "PuzzleWinpanel"},
    {"MoreGamesMatch", "MatchCanvas"},
    {"MoreGamesMatchWinPanel", "MatchWinPanel"},
}};

}  // namespace

void EnumManager::Awake() {
  if (Instance) {
    nb::Destroy(gameObject());  // the first holder stays the one
    // Without this return the duplicate would replace Instance, and readers would see its fresh
    // Panel_Status, HomePanel, instead of the current screen.
    return;
  }
  Instance = this;
}

std::string_view EnumManager::PanelName(std::int32_t value) {
  // The sign is tested before the cast, since -1 as a size_t would be a huge index. 58 is the last
  // value with a name. The view points at a string literal, so it stays valid for the whole run.
  return value >= 0 && value < kPanelCount ? kPanels[size_t(value)].name : std::string_view();
}

// Searches the value names, not the object names: SubstractionQuizPanel gives 15, but
// SubstractQuizPanel gives nothing.
std::optional<EnumManager::Panel> EnumManager::PanelFromName(std::string_view name) {
  for (size_t i = 0; i < kPanels.size(); ++i)
    if (kPanels[i].name == name) return Panel(i);
  return std::nullopt;
}

std::string_view EnumManager::ObjectNameOf(Panel value) {
  // A Panel can hold any 32-bit number through a cast, so the range is tested here too. Value 49
  // gives Canvas2048.
  return value >= 0 && value < kPanelCount ? kPanels[size_t(value)].object : std::string_view();
}
