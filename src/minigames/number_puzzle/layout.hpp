// The number puzzle: its canvas, the equations, slots and pool, and the win panel.
#pragma once
#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensPuzzle {
  nb::GameObject* canvas = nullptr;  // PuzzleCanvas
  nb::GameObject* win = nullptr;     // PuzzleWinpanel
};

ScreensPuzzle BuildPuzzle(nb::Scene& scene, const ShellHooks& shell);

}  // namespace minigames
