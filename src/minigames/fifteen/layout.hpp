// The fifteen puzzle: its canvas, the board, the instructions and win panels, the controller.
#pragma once
#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensFifteen {
  nb::GameObject* canvas = nullptr;        // FifteenCanvas
  nb::GameObject* instructions = nullptr;  // FifteenInstructionPanel
  nb::GameObject* win = nullptr;           // FifteenWinPanel
  nb::GameObject* controller = nullptr;    // FifteenController
};

ScreensFifteen BuildFifteen(nb::Scene& scene, const ShellHooks& shell);

}  // namespace minigames
