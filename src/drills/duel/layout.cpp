#include "drills/duel/layout.hpp"

#include "drills/duel/controller.hpp"
#include "drills/duel/data.hpp"
#include "drills/layout_common.hpp"
#include "kit/kit.hpp"

namespace drills {

using namespace kit;

namespace {

// Below the panel's header band: two halves and the progress strip between them.
constexpr float kTop = 255, kBottom = 1910, kStrip = 100;
constexpr float kHalfW = 1080, kHalfH = (kBottom - kTop - kStrip) / 2;

// The table has one light: on the turned half the shadows would fall up the screen, onto the page
// beside the options, so they are dropped toward the screen's bottom as on the other half.
void LightFromAbove(nb::GameObject& half) {
  for (const auto& child : half.Children()) {
    const std::string& name = child->name;
    if (name.size() > 6 && name.compare(name.size() - 6, 6, "Shadow") == 0) {
      child->transform.anchoredPosition.y -= 20;  // the cards' shadows sit 10 below them
    } else if (child->GetComponent<nb::Button>()) {
      child->Child(0)->Child(0)->transform.anchoredPosition.y = -12;  // a face button's Face/Shadow
    }
  }
}

// One player's half, laid out as that child sees it: score at the top right, the question
// card, and the four options in a row along the child's own edge.
void BuildHalf(nb::GameObject& half, DuelGame& game, int player, const ModuleRow& info) {
  const std::string p = std::to_string(player);

  nb::GameObject& pill = CentredCard(half, "ScorePill", 800, 80, 430, 116, theme::Card, 58);
  nb::GameObject& who = PlaceCentred(pill, "Who", 130, 58, 240, 100);
  Write(who, "Player " + p, 54, info.deep);
  nb::Text& score = Write(PlaceCentred(pill, "Player" + p + "ScoreText", 340, 58, 160, 100), "0", 80, theme::Ink);

  nb::GameObject& card = CentredCard(half, "QuestionCard", 540, 268, 1000, 210, theme::Card, 52);
  nb::Text& question = Write(Fill(card, "QuestionTextP" + p, 16), "", 124, theme::Ink);
  SpeakerButton(card, "SpeakerP" + p, 1000 - 80, 105, game);

  nb::Ref<DuelGame> self(&game);
  const float w = 236, h = 230;
  auto& options = player == 1 ? game.OptionsParentP1 : game.OptionsParentP2;
  for (int i = 0; i < 4; ++i) {
    const std::string id = p + std::to_string(i);
    nb::GameObject& option = FaceButton(half, "P" + p + "Option" + std::to_string(i), 152 + float(i) * 259, 555, w, h,
                                        AnswerFace(info.color), [self, id] {
                                          if (self) self->CheckAnswer(id);
                                        });
    nb::Image& rim =
        Paint(Fill(*option.Child(0), "Rim", 8), nb::Color{255, 255, 255, 90}, 36);  // inside child 0, the face
    rim.outline = 5;
    RightMark(option, w, h);                                      // child 1
    WrongMark(option, w, h);                                      // child 2
    Write(Fill(option, "Label", 12), "", 96, nb::Colors::White);  // child 3
    options[size_t(i)] = &option;
  }
  if (player == 2) LightFromAbove(half);
  if (player == 1) {
    game.Player1ScoreText = &score;
    game.QuestionTextP1 = &question;
  } else {
    game.Player2ScoreText = &score;
    game.QuestionTextP2 = &question;
  }
}

// Ten steps between the halves; a step's child 0 lights once its question is reached.
void BuildProgress(nb::GameObject& panel, DuelGame& game, const ModuleRow& info) {
  nb::GameObject& strip = PlaceCentred(panel, "ProgressParent", 540, kTop + kHalfH + kStrip / 2, 1000, kStrip);
  for (int i = 0; i < 10; ++i) {
    nb::GameObject& step = PlaceCentred(strip, "Step" + std::to_string(i + 1), 50 + float(i) * 100, kStrip / 2, 84, 84);
    Paint(step, nb::Color{255, 255, 255, 120}, 0).shape = nb::ShapeKind::Circle;
    nb::GameObject& reached = Fill(step, "Reached");
    Paint(reached, theme::Select, 0).shape = nb::ShapeKind::Circle;
    reached.SetActive(false);
    Write(Fill(step, "Number"), std::to_string(i + 1), 50, info.deep);
  }
  game.ProgressParent = &strip;
}

}  // namespace

void BuildDuelPanel(nb::GameObject& panel, const ModeRow& entry) {
  auto* game = static_cast<DuelGame*>(AddDuelController(panel, entry.controller));
  if (!game) return;
  AddIntroAnimator(panel);
  const ModuleRow& info = game::RowOf(entry.module);

  // The halves' backdrops look the same either way up, so they are drawn unturned: a turned
  // picture costs the software renderer far more than an upright one.
  for (const char* name : {"Player2Backdrop", "Player1Backdrop"}) {
    const float y = name[6] == '2' ? kTop + kHalfH / 2 : kBottom - kHalfH / 2;
    Paint(PlaceCentred(panel, name, 540, y, kHalfW - 32, kHalfH - 32), Shade(info.color, 0.8f), 56);
  }
  // Player 2 sits across the table: the top half is the same layout turned half a circle.
  nb::GameObject& top = PlaceCentred(panel, "Player2Half", 540, kTop + kHalfH / 2, kHalfW, kHalfH);
  top.transform.rotation = 180;
  BuildHalf(top, *game, 2, info);
  nb::GameObject& bottom = PlaceCentred(panel, "Player1Half", 540, kBottom - kHalfH / 2, kHalfW, kHalfH);
  BuildHalf(bottom, *game, 1, info);
  BuildProgress(panel, *game, info);
  panel.AddComponent<KeyboardControls>(DuelKeys());
}

}  // namespace drills
