/*
 * Builds the screen that the Test and Time modes share and hands the controller the objects it
 * works on. The controller has to be added first, because the later steps store pointers in it or
 * call it from their buttons. Time gets the countdown bar, and any other mode gets a written
 * prompt in its place.
 */
#include "drills/true_or_false/layout.hpp"

#include "drills/layout_common.hpp"
#include "drills/true_or_false/controller.hpp"
#include "drills/true_or_false/data.hpp"
#include "kit/kit.hpp"

namespace drills {

using namespace kit;

namespace {

// The bar: kTimerSegments blocks left to right; each block's child 0 greys it out once used.
void BuildTimer(nb::GameObject& panel, TrueFalseGame& game, nb::Color colour, float y) {
  const float width = 980, gap = 6;
  // The 19 gaps of 6 take 114 of the 980, which leaves 866 / 20 = 43.3 for each block.
  const float cell = (width - gap * float(kTimerSegments - 1)) / float(kTimerSegments);
  nb::GameObject& bar = PlaceCentred(panel, "TimerParent", 540, y, width, 80);
  for (int i = 0; i < kTimerSegments; ++i) {
    // The position is the block's centre: the first sits at 21.65 and each next one 49.3 further
    // right, so the last block ends at 980.
    nb::GameObject& seg =
        PlaceCentred(bar, "Segment" + std::to_string(i + 1), cell / 2 + float(i) * (cell + gap), 40, cell, 80);
    Paint(seg, colour, 14);
    nb::GameObject& used = Fill(seg, "Used");
    Paint(used, nb::Color{255, 255, 255, 215}, 14);
    used.SetActive(false);
  }
  game.TimerParent = &bar;
}

// A child who cannot read yet goes by the big symbol above the word: ✓ for True, ✗ for False.
nb::GameObject& AnswerButton(nb::GameObject& panel, TrueFalseGame& game, const char* name, const char* symbol,
                             const char* word, int id, float x, nb::Color face) {
  // The click handler outlives this call, so it captures a Ref by value and tests it before use.
  nb::Ref<TrueFalseGame> self(&game);
  const float w = 450, h = 420;
  nb::GameObject& b = FaceButton(panel, name, x, 1420, w, h, face, [self, id] {
    if (self) self->CheckAnswer(id);
  });
  nb::GameObject& surface = *b.Child(0);                                                         // child 0, the face
  Label(surface, "Label", {w / 2, h * 0.75f, w - 40, h * 0.32f}, word, 104, nb::Colors::White);  // the button's text
  Label(surface, "Symbol", {w / 2, h * 0.36f, w - 60, h * 0.46f}, symbol, 170, nb::Colors::White);
  RightMark(b, w, h);  // child 1
  WrongMark(b, w, h);  // child 2
  return b;
}

}  // namespace

void BuildTrueFalsePanel(nb::GameObject& panel, const ModeRow& entry) {
  // The cast is unchecked, so entry.controller must name a TrueFalseGame.
  auto* game = static_cast<TrueFalseGame*>(AddTrueFalseController(panel, entry.controller));
  if (!game) return;
  AddIntroAnimator(panel);
  const ModuleRow& info = game::RowOf(entry.module);

  BuildCounters(panel, *game, 330);
  nb::GameObject& card = QuestionCard(panel, 680, 420);
  game->QuestionText = &Write(Fill(card, "QuestionText", 24), "", 130, theme::Ink);
  SpeakerButton(card, "Speaker", 980 - 80, 80, *game);
  if (entry.mode == Mode::Time)
    BuildTimer(panel, *game, info.color, 990);
  else
    Write(PlaceCentred(panel, "Prompt", 540, 1010, 900, 120), "Is it true?", 76, info.deep);

  // The ids 1 and 0 are what CheckAnswer receives for True and False. Centres 500 apart leave 50
  // between buttons 450 wide.
  game->TrueBtn = &AnswerButton(panel, *game, "TrueBtn", kTrueSymbol, "True", 1, 290, AnswerFace(info.color));
  game->FalseBtn = &AnswerButton(panel, *game, "FalseBtn", kFalseSymbol, "False", 0, 790, info.deep);
  panel.AddComponent<KeyboardControls>(TrueFalseKeys());
}

}  // namespace drills
