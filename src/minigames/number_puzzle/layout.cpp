#include "minigames/number_puzzle/layout.hpp"

#include <string>

#include "kit/fit_frame.hpp"
#include "kit/press_effect.hpp"
#include "minigames/number_puzzle/controller.hpp"
#include "minigames/number_puzzle/time_manager.hpp"
#include "platform/core/scene.hpp"

namespace minigames {

namespace {

// The board in reference pixels (1080 x 1920, y down), kept whole on any window by FitFrame.
constexpr float kRowTop = 560;    // centre of equation 0
constexpr float kRowPitch = 172;  // between equation rows
constexpr float kSlotW = 200, kSlotH = 140;
constexpr float kLeftX = 230, kOperatorX = 395, kRightX = 560, kEqualsX = 715, kResultX = 870;
constexpr float kPoolTop = 1570, kPoolPitchY = 180, kPoolX0 = 150, kPoolPitchX = 195;
constexpr float kPoolW = 175, kPoolH = 150;
constexpr float kNumberSize = 76;

// A puzzle button: its own Image is the picture, child 0 the number, then the two marks.
nb::GameObject& PuzzleButton(nb::GameObject& parent, const std::string& name, kit::Box box, PuzzleGenerator& board) {
  nb::GameObject& b = kit::Place(parent, name, box);
  kit::Paint(b, theme::MiniGames, 40, true);
  nb::Button& button = b.AddComponent<nb::Button>();
  // Each press picks first, then swaps: the second press of a pair does both.
  button.onClick.AddSceneListener([board = nb::Ref<PuzzleGenerator>(&board), self = nb::Ref<nb::GameObject>(&b)] {
    if (!board || !self) return;
    board->SelectedBtn(*self);
    board->ExchangeBtndata(*self);
  });
  b.AddComponent<PressEffect>();
  kit::FillLabel(b, "Label", "", kNumberSize, theme::Ink);
  // The rings follow the faces they go round: a pill for right, a square for wrong.
  kit::RightMark(b, box.w, box.h).GetComponent<nb::Image>()->radius = 76;
  kit::WrongMark(b, box.w, box.h).GetComponent<nb::Image>()->radius = 12;
  b.AddComponent<PuzzleButtonPicture>().Show(PuzzlePicture::Default);
  return b;
}

void BuildEquations(nb::GameObject& board, PuzzleGenerator& g) {
  kit::Card(board, "Equations", {540, kRowTop + 2 * kRowPitch, 960, 5 * kRowPitch + 50});
  for (int k = 0; k < kPuzzleEquations; ++k) {
    const float y = kRowTop + float(k) * kRowPitch;
    const std::string n = std::to_string(k);
    for (int side = 0; side < 2; ++side) {
      const int slot = 2 * k + side;
      nb::GameObject& s =
          PuzzleButton(board, "Slot" + std::to_string(slot), {side == 0 ? kLeftX : kRightX, y, kSlotW, kSlotH}, g);
      g.questionBtns[size_t(slot)] = &s;
      g.questiontxt[size_t(slot)] = s.Child(0)->GetComponent<nb::Text>();
    }
    kit::Label(board, "Operator" + n, {kOperatorX, y, 110, kSlotH}, kPuzzleEquationTable[size_t(k)].glyph, 90,
               theme::MiniGames);
    kit::Label(board, "Equals" + n, {kEqualsX, y, 90, kSlotH}, "=", 90, theme::InkSoft);
    kit::Paint(kit::Place(board, "ResultBox" + n, {kResultX, y, 190, kSlotH}), theme::MiniGamesTint, 40);
    g.answertxt[size_t(k)] = &kit::Label(board, "Result" + n, {kResultX, y, 190, kSlotH}, "", kNumberSize, theme::Ink);
  }
}

void BuildPool(nb::GameObject& board, PuzzleGenerator& g) {
  kit::Label(board, "PoolHint", {540, kPoolTop - 140, 940, 96}, "Tap a number, then tap a box", 52, theme::InkSoft,
             false);
  for (int i = 0; i < kPuzzleSlots; ++i) {
    const float x = kPoolX0 + float(i % 5) * kPoolPitchX;
    const float y = kPoolTop + float(i / 5) * kPoolPitchY;
    g.answerBtns[size_t(i)] = &PuzzleButton(board, "Pool" + std::to_string(i + 1), {x, y, kPoolW, kPoolH}, g);
  }
}

// The seconds in a pill under the band; the number alone is `timetxt`.
nb::Text& BuildClock(nb::GameObject& board) {
  nb::GameObject& pill = kit::Place(board, "Clock", {540, 345, 340, 110});
  kit::Paint(pill, theme::Card, 55);
  kit::Label(pill, "ClockIcon", {75, 55, 100, 100}, "\xE2\x8F\xB1\xEF\xB8\x8F", 60, theme::Ink);  // ⏱️
  return kit::Label(pill, "timetxt", {205, 55, 200, 100}, "0", 70, theme::Ink);
}

// Moves a kit button down by `dy` together with the shadow beside it.
void MoveDown(nb::GameObject& parent, const std::string& name, float dy) {
  for (const std::string& n : {name, name + "Shadow"})
    if (nb::GameObject* o = parent.FindChild(n)) o->transform.anchoredPosition.y += dy;
}

// The win card, a little taller than the common one: the score, the best, a new puzzle and the
// way back.
void BuildWinPanel(nb::GameObject& panel, PuzzleGenerator& g, PTimeManager& clock) {
  nb::GameObject* card = panel.FindChild("Card");
  card->transform.Place(0, 0, 540, 960, 860, 1080);
  card->FindChild("Icon")->transform.Place(0, 0, 430, 150, 300, 200);
  card->FindChild("Icon")->GetComponent<nb::Text>()->fontSize = 150;
  card->FindChild("Title")->transform.Place(0, 0, 430, 320, 760, 120);
  nb::GameObject* line = card->FindChild("Line");
  line->name = "Score";
  line->transform.Place(0, 0, 430, 450, 740, 90);
  nb::Text& score = *line->GetComponent<nb::Text>();
  score.color = theme::Ink;
  score.bold = true;
  clock.score = &score;
  clock.bestScore = &kit::Label(*card, "BestScore", {430, 565, 740, 80}, "Best Score = 0", theme::BodySize * 0.9f,
                                theme::InkSoft, false);
  kit::WideButton(panel, "Restart", {540, 1190, 560, 170}, theme::MiniGames, "\xF0\x9F\x94\x84", "Again",
                  kit::Call(g, &PuzzleGenerator::RestartPuzzleGame));
  MoveDown(panel, "Back", 110);  // from under the score to the card's foot
}

ScreensPuzzle FillPuzzle(nb::GameObject& canvas, const ShellHooks& shell) {
  ScreensPuzzle s;
  s.canvas = &canvas;
  nb::GameObject& board = s.canvas->AddChild("PuzzleBoard");
  board.transform.Place(0.5f, 0.5f, 0, 0, theme::ScreenW, theme::ScreenH);
  board.AddComponent<FitFrame>();
  PuzzleGenerator& g = board.AddComponent<PuzzleGenerator>();
  nb::Text& seconds = BuildClock(board);
  BuildEquations(board, g);
  BuildPool(board, g);
  // The clock sits on its own object so that hiding and showing it restarts it.
  nb::GameObject& clockObject = board.AddChild("PuzzleClock");
  PTimeManager& clock = clockObject.AddComponent<PTimeManager>();
  clock.timetxt = &seconds;
  g.timetxt = &seconds;
  g.timeManager = &clockObject;
  s.win = &ResultPanel(shell, *s.canvas, "PuzzleWinpanel", "\xF0\x9F\x8E\x89", "Solved!", "Score = 0");
  BuildWinPanel(*s.win, g, clock);
  g.winPanel = s.win;
  return s;
}

}  // namespace

nb::GameObject& BuildPuzzle(nb::Scene& scene, const ShellHooks& shell,
                            const std::function<void(const ScreensPuzzle&)>& built) {
  return CanvasFilledLater(scene, shell, "PuzzleCanvas", "Puzzle", "\xF0\x9F\xA7\xA0", &FillPuzzle, built);
}

}  // namespace minigames
