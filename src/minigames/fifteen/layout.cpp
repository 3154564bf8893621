#include "minigames/fifteen/layout.hpp"

#include <string>

#include "minigames/fifteen/controller.hpp"
#include "minigames/fifteen/data.hpp"
#include "minigames/fifteen/puzzle.hpp"
#include "minigames/fifteen/score_manager.hpp"
#include "minigames/fifteen/time_manager.hpp"
#include "minigames/fifteen/world_art.hpp"
#include "platform/core/scene.hpp"
#include "platform/world/camera.hpp"
#include "platform/world/collider.hpp"

namespace minigames {

namespace {

using namespace fifteen;

constexpr float kCountsY = 385;    // the moves and best cards, under the band
constexpr float kButtonsY = 1665;  // pause / play and instructions, under the board
constexpr kit::Box kWinCard{540, 890, 860, 1120};

// A caption over a number, on a white card.
nb::Text& CountCard(nb::GameObject& parent, const std::string& name, float x, const std::string& caption,
                    const std::string& textName, const std::string& initial) {
  nb::GameObject& card = kit::CentredCard(parent, name, x, kCountsY, 420, 200);
  kit::Label(card, "Caption", {210, 50, 380, 84}, caption, theme::BodySize, theme::InkSoft);
  return kit::Label(card, textName, {210, 128, 380, 100}, initial, theme::HeadingSize * 1.05f, theme::Ink);
}

// A button that hides with its shadow: icon and label on a coloured face.
nb::GameObject& IconButton(nb::GameObject& parent, const std::string& name, float x, nb::Color face,
                           const std::string& icon, const std::string& label, kit::Action onClick) {
  nb::GameObject& b = kit::FaceButton(parent, name, x, kButtonsY, 440, 180, face, std::move(onClick), 60);
  kit::Label(b, "Icon", {95, 90, 120, 120}, icon, 76, nb::Colors::White);
  kit::Label(b, "Label", {275, 90, 250, 120}, label, theme::ButtonTextSize, nb::Colors::White);
  return b;
}

// Tile n as the board copies it: its number, its face in the colour of its home row, a box that
// takes presses and its tap behaviour.
void TileTemplate(nb::GameObject& holder, int n, GameControllerfifteen& board) {
  nb::GameObject& t = holder.AddChild("Tile" + std::to_string(n));
  nb::Text& number = t.AddComponent<nb::Text>();
  number.text = std::to_string(n);
  number.enabled = false;  // drawn by the face
  TileFace& face = t.AddComponent<TileFace>();
  face.face = kRowColors[size_t((n - 1) / kSide)];
  face.side = kTileSize;
  face.radius = kTileRadius;
  face.fontSize = kTileFont;
  t.AddComponent<nb::BoxCollider2D>().size = {kTileSize, kTileSize};
  t.AddComponent<Puzzle>().ID = n;
  board.cells.emplace_back(&t);
}

nb::GameObject& Instructions(nb::GameObject& canvas, fifteentimeManager& times) {
  nb::GameObject& panel = kit::Overlay(canvas, "FifteenInstructionPanel");
  // Tall enough for the ten lines at full size: a shorter box shrinks them below a child's reading size.
  constexpr kit::Box card{540, 960, 900, 1420};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Icon", {card.w / 2, 140, 240, 200}, "\xF0\x9F\xA7\xA9", 150, theme::Ink);
  kit::Label(c, "Title", {card.w / 2, 300, card.w - 100, 110}, "How to play", theme::TitleSize * 0.8f,
             theme::MiniGames);
  nb::Text& body = kit::Label(c, "Line", {card.w / 2, 765, card.w - 100, 790}, kInstructions, theme::BodySize * 0.9f,
                              theme::Ink, false);
  body.valign = nb::VAlign::Top;
  kit::WideButton(panel, "InstructionClose", {card.x, card.y - card.h / 2 + 1270, 520, 170}, theme::MiniGames,
                  kit::kTick, "Got it!", kit::Call(times, &fifteentimeManager::instructionclosed));
  return panel;
}

// The hub's win card, taller: the scores under its line and a new-game button over its Back.
nb::GameObject& WinPanel(const ShellHooks& shell, nb::GameObject& canvas, fifteenScoreManager& scores,
                         GameControllerfifteen& board) {
  nb::GameObject& panel =
      ResultPanel(shell, canvas, "FifteenWinPanel", "\xF0\x9F\x8E\x89", "Solved!", "Every number is home.");
  nb::GameObject& c = *panel.FindChild("Card");
  c.transform.Place(0, 0, kWinCard.x, kWinCard.y, kWinCard.w, kWinCard.h);
  const float w = kWinCard.w;
  c.FindChild("Icon")->transform.Place(0, 0, w / 2, 150, 300, 200);
  c.FindChild("Title")->transform.Place(0, 0, w / 2, 320, w - 100, 110);
  c.FindChild("Line")->transform.Place(0, 0, w / 2, 415, w - 120, 80);
  scores.finalscoretxt =
      &kit::Label(c, "finalscoretxt", {w / 2, 515, w - 120, 90}, "Score = 0", theme::HeadingSize * 0.9f, theme::Ink);
  scores.finalbestscoretxt =
      &kit::Label(c, "finalbestscoretxt", {w / 2, 612, w - 120, 94}, "Best Score = 0", theme::BodySize, theme::InkSoft);
  // The card's Back stays where the common card puts it (950 below the card's top here).
  kit::WideButton(panel, "Restart", {kWinCard.x, kWinCard.y - kWinCard.h / 2 + 760, 560, 170}, theme::No,
                  "\xF0\x9F\x94\x84", "New game", kit::Call(board, &GameControllerfifteen::Restart15Game));
  return panel;
}

}  // namespace

ScreensFifteen BuildFifteen(nb::Scene& scene, const ShellHooks& shell) {
  ScreensFifteen s;
  nb::GameObject& canvas = MiniGameCanvas(scene, shell, "FifteenCanvas", "Fifteen", "\xF0\x9F\xA7\xA9");
  s.canvas = &canvas;
  // Every canvas draws over the world, so the tint behind the board comes from the view's own
  // backdrop instead, and presses between the canvas's controls reach the tiles.
  canvas.FindChild("Background")->SetActive(false);

  // The world: the view (camera and backdrop) first so it draws behind, then the templates and
  // the board.
  nb::GameObject& view = scene.CreateObject("FifteenBoardView");
  nb::OrthographicCamera& camera = view.AddComponent<nb::OrthographicCamera>();
  camera.orthographicSize = kCameraSize;
  view.AddComponent<Backdrop>().color = theme::MiniGamesTint;
  view.SetActive(false);
  canvas.AddComponent<ViewWithCanvas>().view = &view;
  nb::GameObject& templates = scene.CreateObject("FifteenTiles");
  templates.SetActive(false);
  nb::GameObject& controller = scene.CreateObject("FifteenController");
  s.controller = &controller;
  nb::GameObject& tray = controller.AddChild("Tray");
  tray.transform.localPosition = {kStartX + 2.5f * kStep, kStartY - 2.5f * kStep, 0};
  WorldPlate& plate = tray.AddComponent<WorldPlate>();
  plate.color = kTray;
  plate.size = {kSide * kStep + 0.15f, kSide * kStep + 0.15f};
  plate.radius = 0.3f;

  GameControllerfifteen& board = controller.AddComponent<GameControllerfifteen>();
  board.canvas = &canvas;
  board.cameramain = &camera;
  board.startPosX = kStartX;
  board.startPosY = kStartY;
  board.offsetX = board.offsetY = kStep;
  for (int n = 1; n <= kTiles; ++n) TileTemplate(templates, n, board);

  // The canvas: counts, buttons, the paused note, then the overlays on top.
  fifteentimeManager& times = canvas.AddComponent<fifteentimeManager>();
  nb::GameObject& counts = kit::Fill(canvas, "ScorePanel");
  fifteenScoreManager& scores = counts.AddComponent<fifteenScoreManager>();
  scores.scoretxt = &CountCard(counts, "MovesCard", 300, "Moves", "scoretxt", "0");
  scores.bestscoretxt = &CountCard(counts, "BestCard", 780, "Best", "bestscoretxt", "-");
  board.scores = &scores;

  // The note covers the board and the buttons sit under it: both follow the board's camera.
  nb::GameObject& note = kit::CentreBand(canvas, "PausedNote");
  nb::GameObject& noteCard = kit::CentredCard(note, "Card", 540, 1000, 820, 460);
  kit::Label(noteCard, "Icon", {410, 130, 200, 180}, "\xE2\x8F\xB8\xEF\xB8\x8F", 130, theme::Ink);
  kit::Label(noteCard, "Title", {410, 285, 700, 100}, "Paused", theme::TitleSize * 0.8f, theme::MiniGames);
  kit::Label(noteCard, "Line", {410, 385, 700, 80}, "Tap Play to go on.", theme::BodySize, theme::InkSoft, false);
  note.SetActive(false);

  nb::GameObject& buttons = kit::CentreBand(canvas, "Buttons");
  times.pausebtn = &IconButton(buttons, "pausebtn", 300, theme::MiniGames, "\xE2\x8F\xB8\xEF\xB8\x8F", "Pause",
                               kit::Call(times, &fifteentimeManager::pauseGame));
  nb::GameObject& play = IconButton(buttons, "playbtn", 300, theme::No, "\xE2\x96\xB6\xEF\xB8\x8F", "Play",
                                    kit::Call(times, &fifteentimeManager::playGame));
  play.SetActive(false);
  times.playbtn = &play;
  IconButton(buttons, "InstructionBtn", 780, nb::Color::Hex(0x1971C2), "\xE2\x9D\x93", "Help",
             kit::Call(times, &fifteentimeManager::instructionclicked));
  times.gamecontroller = &controller;
  times.pausedNote = &note;

  s.instructions = &Instructions(canvas, times);
  times.instructionpanel = s.instructions;
  s.win = &WinPanel(shell, canvas, scores, board);
  board.winPanel = s.win;
  controller.SetActive(false);
  return s;
}

}  // namespace minigames
