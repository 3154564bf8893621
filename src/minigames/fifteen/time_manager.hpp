// The fifteen puzzle's pause, play and instructions buttons. Pausing hides the board and stops
// the game's clock (time scale 0); playing starts the clock first, asks the board to keep itself
// ("fifteenfirst" = 0) and shows it again. The instructions overlay sets the panel value so the
// back key closes it before it leaves the game.
#pragma once
#include "platform/core/object.hpp"

class fifteentimeManager : public nb::Component {
 public:
  using ObjectRef = nb::Ref<nb::GameObject>;
  static inline nb::Ref<fifteentimeManager> Instance;

  ObjectRef pausebtn;
  ObjectRef playbtn;
  ObjectRef gamecontroller;    // FifteenController: the board and its tiles
  ObjectRef instructionpanel;  // FifteenInstructionPanel
  ObjectRef pausedNote;        // the card that says how to go on, over the hidden board

  void Awake() override;  // registers; a second one removes its own object

  void pauseGame();
  void playGame();
  void instructionclicked();
  void instructionclosed();
};
