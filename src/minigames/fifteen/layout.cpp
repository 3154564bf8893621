#include "minigames/fifteen/layout.hpp"

#include "platform/core/scene.hpp"

namespace minigames {

ScreensFifteen BuildFifteen(nb::Scene& scene, const ShellHooks& shell) {
  ScreensFifteen s;
  s.canvas = &MiniGameCanvas(scene, shell, "FifteenCanvas", "Fifteen", "\xF0\x9F\xA7\xA9");
  ComingSoonBoard(*s.canvas, "\xF0\x9F\xA7\xA9", "Slide the numbers into order,\nfrom 1 to 15.");
  s.instructions = &ResultPanel(shell, *s.canvas, "FifteenInstructionPanel", "\xF0\x9F\x93\x96", "How to play",
                                "Tap a tile next to the gap to move it.");
  s.win = &ResultPanel(shell, *s.canvas, "FifteenWinPanel", "\xF0\x9F\x8E\x89", "Solved!", "Every number is home.");
  s.controller = &scene.CreateObject("FifteenController");
  s.controller->SetActive(false);
  return s;
}

}  // namespace minigames
