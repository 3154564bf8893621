// The current screen. Exactly one Panel value says which screen the child is on; every
// navigation step writes Panel_Status before it shows a panel, because when-shown handlers
// (the difficulty checker, the results panel) read it.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/object.hpp"

class EnumManager : public nb::Component {
 public:
  // Values 0..47 are panels of AllPanel, 48..58 objects of MoreGameHandler.
  enum Panel : std::int32_t {
    HomePanel = 0,
    HomeSettingPanel = 1,
    GameExitPanel = 2,
    AdditionHomePanel = 3,
    AdditionSettingPanel = 4,
    AdditionPracticePanel = 5,
    AdditionQuizPanel = 6,
    AdditionDuelPanel = 7,
    AdditionPlayPanel = 8,
    AdditionTestPanel = 9,
    AdditionTimePanel = 10,
    AdditionGameOverPanel = 11,
    SubstractionHomePanel = 12,
    SubstractionSettingPanel = 13,
    SubstractionPracticePanel = 14,
    SubstractionQuizPanel = 15,
    SubstractionDuelPanel = 16,
    SubstractionPlayPanel = 17,
    SubstractionTestPanel = 18,
    SubstractionTimePanel = 19,
    SubstractionGameOverPanel = 20,
    MultiplicationHomePanel = 21,
    MultiplicationSettingPanel = 22,
    MultiplicationLearnPanel = 23,
    MultiplicationPracticePanel = 24,
    MultiplicationQuizPanel = 25,
    MultiplicationDuelPanel = 26,
    MultiplicationPlayPanel = 27,
    MultiplicationTestPanel = 28,
    MultiplicationGameOverPanel = 29,
    DivisionHomePanel = 30,
    DivisionSettingPanel = 31,
    DivisionLearnPanel = 32,
    DivisionPracticePanel = 33,
    DivisionQuizPanel = 34,
    DivisionDuelPanel = 35,
    DivisionPlayPanel = 36,
    DivisionTestPanel = 37,
    DivisionGameOverPanel = 38,
    RootHomePanel = 39,
    RootSettingPanel = 40,
    RootLearnPanel = 41,
    RootPlayPanel = 42,
    RootPracticePanel = 43,
    SquareRootLearnPanel = 44,
    SquareRootPlayPanel = 45,
    SquareRootPracticePanel = 46,
    RootGameOverPanel = 47,
    MoreGamesHomePanel = 48,
    MoreGames2048Panel = 49,
    MoreGames2048GameOverPanel = 50,
    MoreGames2048GameWinPanel = 51,
    MoreGames15Panel = 52,
    MoreGames15TutorialPanel = 53,
    MoreGames15WinPanel = 54,
    MoreGamesPuzzle = 55,
    MoreGamesPuzzleWinPanel = 56,
    MoreGamesMatch = 57,
    MoreGamesMatchWinPanel = 58,
  };
  static constexpr int kPanelCount = 59;

  static inline nb::Ref<EnumManager> Instance;
  Panel Panel_Status = HomePanel;  // never stored: every start begins at HomePanel

  // Registers at creation; a second holder removes its own object and stays unregistered.
  void Awake() override;

  // "HomePanel" for 0 ...; "" outside 0..58.
  static std::string_view PanelName(std::int32_t value);
  static std::optional<Panel> PanelFromName(std::string_view name);
  // The object that shows each value: the AllPanel field (0..47) or MoreGameHandler field.
  static std::string_view ObjectNameOf(Panel value);
};
