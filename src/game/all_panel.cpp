/*
 * Holds the table of panel fields and finds a panel in it by name. Each row pairs a field's name
 * with a pointer to the member, and both lookups walk the rows from the start. PanelFor first asks
 * EnumManager for the object name of a value, so the names there and here must agree letter for
 * letter or it returns null.
 */
#include "game/all_panel.hpp"

#include "platform/runtime/runtime.hpp"

// The # operator makes the string from the field itself, so a name cannot differ from its member.
#define NB_FIELD(f) \
  Field { #f, &AllPanel::f }

// A row left out would still compile and leave an empty name with a null member pointer at the
// end.
const std::array<AllPanel::Field, AllPanel::kFieldCount> AllPanel::kFields{{
    NB_FIELD(HomePanel),
    NB_FIELD(HomeSettingPanel),
    NB_FIELD(GameExitPanel),
    NB_FIELD(AdditionHomePanel),
    NB_FIELD(AdditionSettingPanel),
    NB_FIELD(AdditionPracticePanel),
    NB_FIELD(AdditionQuizPanel),
    NB_FIELD(AdditionDuelPanel),
    NB_FIELD(AdditionPlayPanel),
    NB_FIELD(AdditionTestPanel),
    NB_FIELD(AdditionTimePanel),
    NB_FIELD(AdditionGameOverPanel),
    NB_FIELD(SubstractHomePanel),
    NB_FIELD(SubstractSettingPanel),
    NB_FIELD(SubstractPracticePanel),
    NB_FIELD(SubstractQuizPanel),
    NB_FIELD(SubstractDuelPanel),
    NB_FIELD(SubstractPlayPanel),
    NB_FIELD(SubstractTestPanel),
    NB_FIELD(SubstractTimePanel),
    NB_FIELD(SubstractGameOverPanel),
    NB_FIELD(MultiplicationHomePanel),
    NB_FIELD(MultiplicationSettingPanel),
    NB_FIELD(MultiplicationLearnPanel),
    NB_FIELD(MultiplicationPracticePanel),
    NB_FIELD(MultiplicationQuizPanel),
    NB_FIELD(MultiplicationDuelPanel),
    NB_FIELD(MultiplicationPlayPanel),
    NB_FIELD(MultiplicationTestPanel),
    NB_FIELD(MultiplicationGameOverPanel),
    NB_FIELD(DivisionHomePanel),
    NB_FIELD(DivisionSettingPanel),
    NB_FIELD(DivisionLearnPanel),
    NB_FIELD(DivisionPracticePanel),
    NB_FIELD(DivisionQuizPanel),
    NB_FIELD(DivisionDuelPanel),
    NB_FIELD(DivisionPlayPanel),
    NB_FIELD(DivisionTestPanel),
    NB_FIELD(DivisionGameOverPanel),
    NB_FIELD(RootHomePanel),
    NB_FIELD(RootSettingPanel),
    NB_FIELD(RootLearnPanel),
    NB_FIELD(SquareRootLearnPanel),
    NB_FIELD(RootPlayPanel),
    NB_FIELD(SquareRootPlayPanel),
    NB_FIELD(RootPracticePanel),
    NB_FIELD(SquareRootPracticePanel),
    NB_FIELD(RootGameOverPanel),
}};

#undef NB_FIELD

void AllPanel::Start() {
  if (Instance) {
    nb::Destroy(gameObject());
  } else {
    Instance = this;
  }
  // Both copies keep the screen awake: a child studying a table does not touch the screen.
  runtime().device.SetSleepTimeout(nb::SleepTimeout::NeverSleep);
}

AllPanel::PanelRef* AllPanel::FieldNamed(std::string_view name) {
  for (const Field& f : kFields)
    if (f.name == name) return &(this->*f.member);
  // This is the address of the field itself, so a caller can assign the panel through it.
  return nullptr;
}

nb::GameObject* AllPanel::PanelFor(EnumManager::Panel value) const {
  if (value < 0 || value >= kFieldCount) return nullptr;
  // Value 42 is RootPlayPanel, while row 42 of kFields is SquareRootLearnPanel, so indexing by
  // value would show the wrong screen.
  const std::string_view name = EnumManager::ObjectNameOf(value);
  for (const Field& f : kFields)
    if (f.name == name) return (this->*f.member).get();
  return nullptr;
}
