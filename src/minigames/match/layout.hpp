// The match game: its canvas, the two columns of buttons and the results panel.
#pragma once
#include "minigames/common/frame.hpp"

namespace minigames {

struct ScreensMatch {
  nb::GameObject* canvas = nullptr;  // MatchCanvas
  nb::GameObject* win = nullptr;     // MatchWinPanel
};

ScreensMatch BuildMatch(nb::Scene& scene, const ShellHooks& shell);

}  // namespace minigames
