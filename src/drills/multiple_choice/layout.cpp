/*
 * Builds the panel for one drill entry and connects it to its controller. The controller is added
 * first, since the question text and the four option objects are handed to it as they are made. It
 * later finds marks and numbers by child index, so the order in which children are added is part
 * of the contract.
 */
#include "drills/multiple_choice/layout.hpp"

#include "drills/layout_common.hpp"
#include "drills/multiple_choice/controller.hpp"
#include "drills/multiple_choice/data.hpp"
#include "kit/kit.hpp"

namespace drills {

using namespace kit;

namespace {

// The power question: the base large, its exponent small and raised beside it, then "= ?".
void BuildPowerQuestion(nb::GameObject& card, ChoiceGame& game) {
  nb::GameObject& base = PlaceCentred(card, "QuestionText", 370, 190, 300, 260);
  nb::Text& text = Write(base, "", 190, theme::Ink);
  // Right-aligned here and left-aligned in the exponent, so the two meet whatever their digit
  // counts.
  text.halign = nb::HAlign::Right;
  nb::GameObject& exponent = PlaceCentred(base, "Exponent", 365, 40, 130, 130);  // child 0
  Write(exponent, "", 100, theme::Ink).halign = nb::HAlign::Left;
  nb::GameObject& ask = PlaceCentred(card, "Ask", 700, 190, 300, 200);
  Write(ask, "= ?", 150, theme::Ink);
  // Only the base is handed over; MakeQuestion reaches the exponent as its child 0.
  game.QuestionText = &text;
}

}  // namespace

void BuildChoicePanel(nb::GameObject& panel, const ModeRow& entry) {
  // The cast relies on every controller in AddChoiceController's list being registered with
  // ChoiceGame.
  auto* game = static_cast<ChoiceGame*>(AddChoiceController(panel, entry.controller));
  if (!game) return;
  AddIntroAnimator(panel);
  const ModuleRow& info = game::RowOf(entry.module);

  BuildCounters(panel, *game, 330);
  nb::GameObject& card = QuestionCard(panel, 650, 380);
  if (entry.operation == Operation::Power) {
    BuildPowerQuestion(card, *game);
  } else {
    nb::GameObject& q = Fill(card, "QuestionText", 24);
    game->QuestionText = &Write(q, "", 140, theme::Ink);
  }

  SpeakerButton(card, "Speaker", 980 - 90, 90, *game);

  CentredCard(panel, "OptionsCard", 540, 1330, 1000, 820, Shade(info.color, 0.75f), 64);
  nb::Ref<ChoiceGame> self(game);
  const float w = 440, h = 330;
  for (int i = 0; i < 4; ++i) {
    // Columns alternate and rows change after two: option 2 lands at x 290, y 1510, the lower
    // left.
    const float x = i % 2 == 0 ? 290 : 790;
    const float y = i < 2 ? 1150 : 1510;
    nb::GameObject& option =
        FaceButton(panel, "Option" + std::to_string(i), x, y, w, h, AnswerFace(info.color), [self, i] {
          if (self) self->CheckAnswer(i);
        });
    // Placed directly under the option, the rim would shift the marks and the number by one index.
    nb::Image& rim =
        Paint(Fill(*option.Child(0), "Rim", 10), nb::Color{255, 255, 255, 90}, 40);  // inside child 0, the face
    rim.outline = 6;
    RightMark(option, w, h);                                        // child 1
    WrongMark(option, w, h);                                        // child 2
    Write(Fill(option, "Number", 20), "", 130, nb::Colors::White);  // child 3
    // The slot must equal the i captured by the button, as CheckAnswer uses that id to look up the
    // option.
    game->OptionsParent[size_t(i)] = &option;
  }
  panel.AddComponent<KeyboardControls>(ChoiceKeys());
}

}  // namespace drills
