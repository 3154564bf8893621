// The mini-game hub, and the four mini-game screens that each game's folder builds, handed to the
// hub handler that shows them.
#include <array>

#include "app/home_scene.hpp"
#include "kit/kit.hpp"
#include "minigames/fifteen/layout.hpp"
#include "minigames/game2048/layout.hpp"
#include "minigames/match/layout.hpp"
#include "minigames/number_puzzle/layout.hpp"
#include "platform/core/scene.hpp"

namespace app {

namespace {

using kit::Box;

// One tile of the hub, pairing its look with the handler method a tap runs. The method is a member
// pointer, so the table can be constant and BuildHub binds each entry to the scene's own handler.
struct HubGame {
  const char* name;  // the enter operation
  void (MoreGameHandler::*enter)();
  const char* icon;
  const char* label;
  nb::Color color;
};

constexpr std::array<HubGame, 4> kGames{{
    {"Enter2048Game", &MoreGameHandler::Enter2048Game, "\xF0\x9F\x94\xA2", "2048", theme::MiniGames},
    {"EnterFifteenGame", &MoreGameHandler::EnterFifteenGame, "\xF0\x9F\xA7\xA9", "Fifteen", nb::Color::Hex(0xE0528C)},
    {"EnterMatchGame", &MoreGameHandler::EnterMatchGame, "\xF0\x9F\x83\x8F", "Match", nb::Color::Hex(0xD9478A)},
    {"EnterPuzzleGame", &MoreGameHandler::EnterPuzzleGame, "\xF0\x9F\xA7\xA0", "Puzzle", nb::Color::Hex(0xB8336A)},
}};

void BackButton(HomeScene& s, nb::GameObject& parent, float x, float y) {
  nb::GameObject& b =
      kit::RoundButton(parent, "Back", x, y, nb::Colors::White, kit::kBackArrow,
                       kit::Call(s.back, &CommonUIController::BackFromAnyScreen), theme::IconButton, theme::MiniGames);
  // RoundButton has to give the button a child called Icon that carries a Text, since neither
  // lookup is tested for null here.
  b.FindChild("Icon")->GetComponent<nb::Text>()->color = theme::MiniGames;
}

}  // namespace

void BuildHub(HomeScene& s) {
  nb::GameObject& hub = kit::ScreenPanel(s.canvas, "MoreGamesHomePanel", theme::MiniGamesTint);
  kit::Header(hub, theme::MiniGames, "\xF0\x9F\x8E\xB2 More Games");
  BackButton(s, hub, 110, 125);
  kit::Label(hub, "Prompt", {540, 380, 900, 100}, "Number games for fun!", theme::HeadingSize, theme::Ink);
  for (size_t i = 0; i < kGames.size(); ++i) {
    // Tiles fill two columns from left to right, and x and y are their centres. Index 3 is column
    // 1 of row 1, so 795 and 760 + 560 = 1320; at 500 high, the two rows stand 60 apart.
    const Box b{i % 2 ? 795.f : 285.f, 760 + 560 * float(i / 2), 460, 500};
    kit::TileButton(hub, kGames[i].name, b, kGames[i].color, kGames[i].icon, kGames[i].label,
                    kit::Call(s.hub, kGames[i].enter));
  }
  s.hub.MoreGamesHomePanel = &hub;
}

void BuildMiniGameCanvases(HomeScene& s) {
  MoreGameHandler& h = s.hub;
  const minigames::ShellHooks shell{kit::Call(s.back, &CommonUIController::BackFromAnyScreen)};
  // A mini-game's board and cards are built when a child first enters it; the handler learns
  // of its cards then.
  const nb::Ref<MoreGameHandler> hub(&h);
  // The callback outlives this function, so it captures a Ref and tests it before writing. Until
  // it runs, the two 2048 card references stay empty.
  h.Canvas2048 = &minigames::Build2048(s.scene, shell, [hub](const minigames::Screens2048& g) {
    if (hub) hub->GameOverPanel2048 = g.gameOver, hub->WinPanel2048 = g.win;
  });
  // Fifteen hands back its win panel and controller at once, because EnterFifteenGame sets both in
  // the same call that shows the canvas.
  const minigames::ScreensFifteen fifteen = minigames::BuildFifteen(s.scene, shell);
  h.FifteenCanvas = fifteen.canvas;
  h.FifteenInstructionPanel = fifteen.instructions;
  h.FifteenWinPanel = fifteen.win;
  h.FifteenController = fifteen.controller;
  h.MatchCanvas = &minigames::BuildMatch(s.scene, shell, [hub](const minigames::ScreensMatch& g) {
    if (hub) hub->MatchWinPanel = g.win;
  });
  h.PuzzleCanvas = &minigames::BuildPuzzle(s.scene, shell, [hub](const minigames::ScreensPuzzle& g) {
    if (hub) hub->PuzzleWinpanel = g.win;
  });
}

}  // namespace app
