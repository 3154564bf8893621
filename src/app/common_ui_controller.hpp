// The one way back from every screen: a fixed table keyed on the current Panel value, walked one
// step per press by the back key (Escape) and by the on-screen Back buttons. No history is kept,
// so the way back never depends on how the child arrived.
#pragma once
#include "platform/core/object.hpp"

class GrownUpGate;
class ProfilePicker;
namespace corner {
class GrownUpCorner;
}

class CommonUIController : public nb::Component {
 public:
  // The back key (unless an ad has it), Enter on a results panel (Restart, as its tap) and
  // Ctrl+Q anywhere (the exit dialog's Quit).
  void Update() override;
  void BackFromAnyScreenByEscape();  // no click for the key
  void BackFromAnyScreen();          // on-screen Back buttons: click, then the same walk

  // An open grown-up gate takes the back key before the table: it closes, the screen stays.
  nb::Ref<GrownUpGate> gate;
  // So does the picker of children: the back key closes its newest card.
  nb::Ref<ProfilePicker> picker;
  // So does the grown-up corner, which lies over the home settings without a Panel value.
  nb::Ref<corner::GrownUpCorner> grownUpCorner;

 private:
  // The seven checks run in this order on every press; each reads the value afresh.
  void CheckAtHome();
  void CheckAtAddition();
  void CheckSubstraction();
  void CheckMultiplication();
  void CheckDivision();
  void CheckRoot();
  void CheckMoreGames();
  void Walk();
  void QuitByKey();
  void RestartByKey();
  void CheckRange(int first, int last);
};
