// The 2048 screen: its canvas with the score cards, the board of 16 cells (Tile00 top left to
// Tile33 bottom right, inside Board2048) and a New game button, and the game-over and win panels
// (each with Restart; the win panel also with Continue).
#pragma once
#include <functional>

#include "minigames/common/frame.hpp"

namespace minigames {

struct Screens2048 {
  nb::GameObject* canvas = nullptr;    // Canvas2048
  nb::GameObject* gameOver = nullptr;  // GameOverPanel2048
  nb::GameObject* win = nullptr;       // WinPanel2048
};

// The canvas now; what it holds when it is first shown, handed to `built` then.
nb::GameObject& Build2048(nb::Scene& scene, const ShellHooks& shell,
                          const std::function<void(const Screens2048&)>& built);

}  // namespace minigames
