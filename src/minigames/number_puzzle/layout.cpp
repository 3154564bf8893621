#include "minigames/number_puzzle/layout.hpp"

#include "platform/core/scene.hpp"

namespace minigames {

ScreensPuzzle BuildPuzzle(nb::Scene& scene, const ShellHooks& shell) {
  ScreensPuzzle s;
  s.canvas = &MiniGameCanvas(scene, shell, "PuzzleCanvas", "Puzzle", "\xF0\x9F\xA7\xA0");
  ComingSoonBoard(*s.canvas, "\xF0\x9F\xA7\xA0", "Put ten numbers into\nfive little sums.");
  s.win = &ResultPanel(shell, *s.canvas, "PuzzleWinpanel", "\xF0\x9F\x8E\x89", "Solved!", "All five sums are right.");
  return s;
}

}  // namespace minigames
