// The registry of the panel objects of the home screen and the five arithmetic modules, one
// field per Panel value 0..47. The Root block orders its fields differently from the Panel
// values, so every lookup goes by name, never by position.
#pragma once
#include <array>
#include <string_view>

#include "game/enum_manager.hpp"
#include "platform/core/object.hpp"

class AllPanel : public nb::Component {
 public:
  using PanelRef = nb::Ref<nb::GameObject>;
  static inline nb::Ref<AllPanel> Instance;

  // home
  PanelRef HomePanel, HomeSettingPanel, GameExitPanel;
  // Addition
  PanelRef AdditionHomePanel, AdditionSettingPanel, AdditionPracticePanel, AdditionQuizPanel, AdditionDuelPanel,
      AdditionPlayPanel, AdditionTestPanel, AdditionTimePanel, AdditionGameOverPanel;
  // Substraction
  PanelRef SubstractHomePanel, SubstractSettingPanel, SubstractPracticePanel, SubstractQuizPanel, SubstractDuelPanel,
      SubstractPlayPanel, SubstractTestPanel, SubstractTimePanel, SubstractGameOverPanel;
  // Multiplication
  PanelRef MultiplicationHomePanel, MultiplicationSettingPanel, MultiplicationLearnPanel, MultiplicationPracticePanel,
      MultiplicationQuizPanel, MultiplicationDuelPanel, MultiplicationPlayPanel, MultiplicationTestPanel,
      MultiplicationGameOverPanel;
  // Division
  PanelRef DivisionHomePanel, DivisionSettingPanel, DivisionLearnPanel, DivisionPracticePanel, DivisionQuizPanel,
      DivisionDuelPanel, DivisionPlayPanel, DivisionTestPanel, DivisionGameOverPanel;
  // Root
  PanelRef RootHomePanel, RootSettingPanel, RootLearnPanel, SquareRootLearnPanel, RootPlayPanel, SquareRootPlayPanel,
      RootPracticePanel, SquareRootPracticePanel, RootGameOverPanel;

  // Registers on its first frame (a second registry removes its object) and keeps the screen on.
  void Start() override;

  struct Field {
    std::string_view name;
    PanelRef AllPanel::*member;
  };
  static constexpr int kFieldCount = 48;
  static const std::array<Field, kFieldCount> kFields;  // in declared order

  // The field for a field name; null when no field has that name.
  PanelRef* FieldNamed(std::string_view name);
  // The panel object shown for a value 0..47 (by the field's name); null for other values.
  nb::GameObject* PanelFor(EnumManager::Panel value) const;
};
