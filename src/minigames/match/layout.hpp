// The match game's screen: its canvas, the clock and the best score, the two columns of buttons
// (questions left, answers right) and the results panel with Restart and Back.
#pragma once
#include <functional>

#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensMatch {
  nb::GameObject* canvas = nullptr;  // MatchCanvas
  nb::GameObject* win = nullptr;     // MatchWinPanel
};

// The canvas now; what it holds when it is first shown, handed to `built` then.
nb::GameObject& BuildMatch(nb::Scene& scene, const ShellHooks& shell,
                           const std::function<void(const ScreensMatch&)>& built);

}  // namespace minigames
