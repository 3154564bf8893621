#include "minigames/match/layout.hpp"

#include "platform/core/scene.hpp"

namespace minigames {

ScreensMatch BuildMatch(nb::Scene& scene, const ShellHooks& shell) {
  ScreensMatch s;
  s.canvas = &MiniGameCanvas(scene, shell, "MatchCanvas", "Match", "\xF0\x9F\x83\x8F");
  ComingSoonBoard(*s.canvas, "\xF0\x9F\x83\x8F", "Find each question's answer\nbefore the time runs out.");
  s.win = &ResultPanel(shell, *s.canvas, "MatchWinPanel", "\xE2\x8F\xB0", "Time is up!", "Look how many you matched!");
  return s;
}

}  // namespace minigames
