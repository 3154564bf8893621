// The number puzzle: its canvas, the five equations with their slots and results, the pool of
// ten numbers, the clock and the win panel with its Restart button.
//
// Names for scripts: slots `Slot0`..`Slot9` (2k and 2k + 1 are equation k's operands), pool
// `Pool1`..`Pool10`, results `Result0`..`Result4`, the seconds `timetxt`; the win panel
// `PuzzleWinpanel` with `Score`, `BestScore`, `Restart` and `Back`.
#pragma once
#include <functional>

#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensPuzzle {
  nb::GameObject* canvas = nullptr;  // PuzzleCanvas
  nb::GameObject* win = nullptr;     // PuzzleWinpanel
};

// The canvas now; what it holds when it is first shown, handed to `built` then.
nb::GameObject& BuildPuzzle(nb::Scene& scene, const ShellHooks& shell,
                            const std::function<void(const ScreensPuzzle&)>& built);

}  // namespace minigames
