// The back table as data: for each Panel value, the steps of its way back in order.
#pragma once
#include <array>
#include <vector>

#include "game/enum_manager.hpp"

namespace app {

struct BackStep {
  enum class Op {
    Ad,       // unpaced interstitial
    Music,    // music again if it is on
    Value,    // write Panel_Status
    Show,     // show the object of a value
    Hide,     // hide the object of a value
    Match05,  // main canvas back to 0.5
    Icon,     // refresh the registered difficulty checker's digit
    Exit2048,
    ExitFifteen,
    ExitPuzzle,
    ExitMatch,
    CloseInstructions,  // the fifteen puzzle's instructions
  } op;
  EnumManager::Panel value = EnumManager::HomePanel;
};

using BackRow = std::vector<BackStep>;
const std::array<BackRow, EnumManager::kPanelCount>& BackTable();

}  // namespace app
