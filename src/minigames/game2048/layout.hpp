// The 2048 screen: its canvas, the board and the game-over and win panels.
#pragma once
#include "minigames/common/frame.hpp"

namespace minigames {

struct Screens2048 {
  nb::GameObject* canvas = nullptr;    // Canvas2048
  nb::GameObject* gameOver = nullptr;  // GameOverPanel2048
  nb::GameObject* win = nullptr;       // WinPanel2048
};

Screens2048 Build2048(nb::Scene& scene, const ShellHooks& shell);

}  // namespace minigames
