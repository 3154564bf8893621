// The match game's screen: its canvas, the clock and the best score, the two columns of buttons
// (questions left, answers right) and the results panel with Restart and Back.
#pragma once
#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensMatch {
  nb::GameObject* canvas = nullptr;  // MatchCanvas
  nb::GameObject* win = nullptr;     // MatchWinPanel
};

ScreensMatch BuildMatch(nb::Scene& scene, const ShellHooks& shell);

}  // namespace minigames
