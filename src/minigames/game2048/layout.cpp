/*
 * Builds the 2048 screen and wires its components together. Build2048 hands Fill2048 to
 * CanvasFilledLater, so the contents are made when the canvas is first shown. Fill2048 then
 * creates the score cards, the board with its controller, the New game button and the two end
 * panels, and gives the controller pointers to what it must update. Several objects are found
 * again by name, so the strings passed to FindChild must agree with the names given at creation.
 */
#include "minigames/game2048/layout.hpp"

#include <string>

#include "minigames/game2048/auto_grid_layout.hpp"
#include "minigames/game2048/controller.hpp"
#include "minigames/game2048/touch_input.hpp"
#include "platform/core/scene.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/animator.hpp"

namespace minigames {

namespace {

using kit::Box;

constexpr nb::Color kBoardColor = nb::Color::Hex(0xD9A5BC);  // the tray under the cells
constexpr nb::Color kSlotColor = nb::Color::Hex(0xF3DCE6);   // an empty cell
constexpr float kBoardSize = 960;
constexpr float kBoardY = 1060;
constexpr float kCellGap = 22;

// The board, the score cards and the hint stay in the middle of the canvas whatever its height:
// placed from the top-left at the reference size, then held from the centre.
void Recentre(nb::GameObject* o) {
  // Callers pass FindChild results straight in, so a card without a shadow object is simply
  // skipped.
  if (!o) return;
  o->transform.anchorMin = o->transform.anchorMax = {0.5f, 0.5f};
  // Subtracting half the reference size turns an offset from the top-left corner into one from the
  // centre; an object already in the middle ends at zero. Call this once per object, since a
  // second call would subtract the half size again.
  o->transform.anchoredPosition = o->transform.anchoredPosition - nb::Vec2{theme::ScreenW / 2, theme::ScreenH / 2};
}
nb::GameObject& CentredCardAt(nb::GameObject& root, const std::string& name, Box b, nb::Color color, float radius) {
  nb::GameObject& c = kit::Card(root, name, b, color, radius);
  // The shadow is a separate child of the root, not of the card, so it has to be moved as well or
  // it would stay behind on a taller canvas.
  Recentre(root.FindChild(name + "Shadow"));
  Recentre(&c);
  return c;
}

nb::Text& ScoreCard(nb::GameObject& root, const std::string& name, const std::string& label, float x) {
  const Box box{x, 410, 400, 210};
  nb::GameObject& card = CentredCardAt(root, name + "Card", box, theme::Card, 48);
  kit::Label(card, "Label", {box.w / 2, 52, box.w - 40, 84}, label, 56, theme::InkSoft);
  // The number's text is returned rather than the card, because the score tracker writes into it.
  return kit::Label(card, name, {box.w / 2, 140, box.w - 40, 110}, "0", 84, theme::Ink);
}

void BuildCell(nb::GameObject& grid, int row, int column) {
  nb::GameObject& slot = grid.AddChild("Tile" + std::to_string(row) + std::to_string(column));
  kit::Paint(slot, kSlotColor, 30);
  Tile& tile = slot.AddComponent<Tile>();
  tile.IndexForRow = row;
  tile.IndexForColumn = column;
  // Tile finds this square by the name "NumberedCell", so renaming it here would leave the tile
  // without an image to colour or hide.
  nb::GameObject& cell = kit::Fill(slot, "NumberedCell");
  kit::Paint(cell, theme::Card, 30);
  kit::FillLabel(cell, "Number", "", 120, theme::Ink);
  nb::Animator& anim = cell.AddComponent<nb::Animator>();
  // Only the two pops are registered here. Tile adds the "Slide" state itself when it plays it,
  // since that clip depends on where the number came from.
  anim.AddState("Appear", nb::Clip::Pop(0.18f, 0.22f));
  anim.AddState("Merge", nb::Clip::Pop(0.28f, 0.2f));
  anim.AddTrigger("Appear", "Appear");
  anim.AddTrigger("Merge", "Merge");
  // A new Tile holds number 0, so its square starts hidden to match; SetNumber shows it once a
  // value arrives.
  cell.SetActive(false);
}

nb::GameObject& BuildBoard(nb::GameObject& root, twofourGameManager*& controller) {
  nb::GameObject& board = CentredCardAt(root, "Board2048", {540, kBoardY, kBoardSize, kBoardSize}, kBoardColor, 56);
  nb::GameObject& grid = kit::Place(board, "Cells", {kBoardSize / 2, kBoardSize / 2, kBoardSize, kBoardSize});
  AutoGridLayout& layout = grid.AddComponent<AutoGridLayout>();
  layout._isColumn = true;
  layout._column = 4;
  layout.spacing = {kCellGap, kCellGap};
  layout.padding = kCellGap;
  // Cells are added row by row, and the controller's Tiles list below follows the same order: row
  // 1, column 2 is entry 1 * 4 + 2 = 6. Swapping the loops would change which cell each entry
  // means.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) BuildCell(grid, r, c);
  layout.Fit();  // cells in place before the first slide measures them
  controller = &board.AddComponent<twofourGameManager>();
  for (const auto& cell : grid.Children()) controller->Tiles.push_back(cell->GetComponent<Tile>());
  board.AddComponent<TouchInputManager>();
  return board;
}

// An end card over the board: its picture, title and line, then its buttons from top to bottom.
struct EndButton {
  const char* name;
  const char* icon;
  const char* label;
  kit::Action onClick;
};
nb::GameObject& EndPanel(nb::GameObject& canvas, const std::string& name, const std::string& icon,
                         const std::string& title, const std::string& line, float buttonsTop,
                         std::initializer_list<EndButton> buttons) {
  nb::GameObject& panel = kit::Overlay(canvas, name);
  // Each button takes a row of 190, with 30 left at the bottom. The game-over panel, with two
  // buttons from 600, is 600 + 380 + 30 = 1010 high.
  const float h = buttonsTop + 190 * float(buttons.size()) + 30;
  const Box card{540, 960, 860, h};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Icon", {card.w / 2, 150, 300, 200}, icon, 150, theme::Ink);
  kit::Label(c, "Title", {card.w / 2, 320, card.w - 100, 110}, title, theme::TitleSize * 0.8f, theme::MiniGames);
  kit::Label(c, "Line", {card.w / 2, 440, card.w - 120, 90}, line, theme::BodySize * 0.9f, theme::InkSoft, false);
  // Buttons are placed on the panel, not on the card, so the card's top edge is added first; the
  // 95 is half a row and gives the button's centre. For a height of 1010 that is 960 - 505 + 600 +
  // 95 = 1150, and the next button sits at 1340.
  float y = card.y - h / 2 + buttonsTop + 95;
  for (const EndButton& b : buttons) {
    kit::WideButton(panel, b.name, {card.x, y, 600, 160}, theme::MiniGames, b.icon, b.label, b.onClick);
    y += 190;
  }
  return panel;
}

Screens2048 Fill2048(nb::GameObject& root, const ShellHooks& shell) {
  Screens2048 s;
  s.canvas = &root;
  nb::Text& score = ScoreCard(root, "ScoreText", "Score", 310);
  nb::Text& best = ScoreCard(root, "HighScoreText", "Best", 770);
  twofourGameManager* gm = nullptr;
  BuildBoard(root, gm);
  ScoreTracker& tracker = root.FindChild("Board2048")->AddComponent<ScoreTracker>();
  tracker.ScoreText = &score;
  tracker.HighScoreText = &best;
  TileStyleHolder& styles = root.FindChild("Board2048")->AddComponent<TileStyleHolder>();
  styles.TileStyles = g2048::DefaultTileStyles();
  // Tiles reach their styles through the controller, so until this pointer and the one to the
  // tracker are set, a non-zero number finds no style.
  gm->ScoreTracker = &tracker;
  gm->TileStyleHolder = &styles;

  nb::GameObject& newGame =
      kit::WideButton(root, "NewGame2048", {540, 1660, 520, 150}, theme::MiniGames, "\xF0\x9F\x94\x84", "New game",
                      kit::Call(*gm, &twofourGameManager::Restart_1_2048));
  Recentre(root.FindChild("NewGame2048Shadow"));
  Recentre(&newGame);
  // Narrower than the board: a tall phone scales this canvas past its width.
  nb::GameObject& hint = kit::Place(root, "Hint", {540, 1822, 940, 170});
  kit::Write(hint, "Swipe to slide the tiles.\nTwo equal tiles join into one!", 54, theme::InkSoft, false);
  Recentre(&hint);

  constexpr const char* kRestartIcon = "\xF0\x9F\x94\x84";  // 🔄
  s.gameOver = &EndPanel(root, "GameOverPanel2048", "\xF0\x9F\x98\xAE", "No moves left", "Your score", 600,
                         {{"Restart", kRestartIcon, "New game", kit::Call(*gm, &twofourGameManager::Restart_1_2048)},
                          {"Back", kit::kBackArrow, "Back", shell.back}});
  nb::GameObject& card = *s.gameOver->FindChild("Card");
  // Centred on the 860 wide card, the score spans 470 to 590, between the "Your score" line and
  // the first button row at 600.
  gm->GameOverScoreText = &kit::Label(card, "GameOverScoreText", {430, 530, 700, 120}, "0", 110, theme::Ink);
  s.win = &EndPanel(root, "WinPanel2048", "\xF0\x9F\x8E\x89", "You made 2048!", "What a star! Keep going?", 520,
                    {{"Continue", "\xE2\x96\xB6", "Keep going", kit::Call(*gm, &twofourGameManager::Restart_2_2048)},
                     {"Restart", kRestartIcon, "New game", kit::Call(*gm, &twofourGameManager::Restart_1_2048)},
                     {"Back", kit::kBackArrow, "Back", shell.back}});
  gm->WinPanel2048 = s.win;
  gm->GameOverPanel2048 = s.gameOver;
  return s;
}

}  // namespace

nb::GameObject& Build2048(nb::Scene& scene, const ShellHooks& shell,
                          const std::function<void(const Screens2048&)>& built) {
  // The tracker's own Awake cannot create the key before the board exists, so it is done here,
  // ahead of the delayed fill.
  ScoreTracker::KeepBestKey(scene.runtime().prefs);
  return CanvasFilledLater(scene, shell, "Canvas2048", "2048", "\xF0\x9F\x94\xA2", &Fill2048, built);
}

}  // namespace minigames
