#include "minigames/game2048/layout.hpp"

#include "platform/core/scene.hpp"

namespace minigames {

Screens2048 Build2048(nb::Scene& scene, const ShellHooks& shell) {
  Screens2048 s;
  s.canvas = &MiniGameCanvas(scene, shell, "Canvas2048", "2048", "\xF0\x9F\x94\xA2");
  ComingSoonBoard(*s.canvas, "\xF0\x9F\x94\xA2", "Swipe to slide the tiles.\nTwo equal tiles join into one!");
  s.gameOver = &ResultPanel(shell, *s.canvas, "GameOverPanel2048", "\xF0\x9F\x98\xAE", "No moves left",
                            "Try again for a bigger tile!");
  s.win = &ResultPanel(shell, *s.canvas, "WinPanel2048", "\xF0\x9F\x8E\x89", "You made 2048!", "What a star!");
  return s;
}

}  // namespace minigames
