#include "drills/fill_in/layout.hpp"

#include "drills/fill_in/controller.hpp"
#include "drills/fill_in/data.hpp"
#include "drills/layout_common.hpp"
#include "kit/kit.hpp"

namespace drills {

using namespace kit;

namespace {

constexpr float kRowY[3] = {390, 600, 810};

// What a check found, shown beside its box as well as in the answer's colour: a round ✔ badge
// for a right answer, a square ✘ badge for a wrong one. The checked box turns dark so that the
// bright green or red digits read on it; typing into it again brings the fresh box back.
class CheckedLook : public nb::ComponentT<CheckedLook> {
 public:
  nb::Ref<nb::Text> answer;
  nb::Ref<nb::Image> face;
  nb::Ref<nb::GameObject> right, wrong;
  nb::Color fresh;
  void Update() override {
    if (!answer || !face || !right || !wrong) return;
    const nb::Color c = answer->color;
    const bool isRight = c.r == 0 && c.g == 255 && c.b == 0, isWrong = c.r == 255 && c.g == 0 && c.b == 0;
    if (right->activeSelf() != isRight) right->SetActive(isRight);
    if (wrong->activeSelf() != isWrong) wrong->SetActive(isWrong);
    face->color = isRight || isWrong ? theme::Checked : fresh;
  }
};

nb::GameObject& Badge(nb::GameObject& mark, const char* name, nb::Color colour, nb::ShapeKind shape,
                      const char* glyph) {
  nb::GameObject& badge = Fill(mark, name);
  Paint(badge, colour, shape == nb::ShapeKind::Circle ? 0 : 20, false, shape);
  AddGlyph(badge, glyph, 56);
  badge.SetActive(false);
  return badge;
}

// Question i's text(s), left of its box.
void BuildQuestion(nb::GameObject& card, FillInGame& game, const ModeRow& entry, size_t i) {
  const float y = kRowY[i] - (390 - 105);
  const std::string n = std::to_string(i + 1);
  if (entry.operation == Operation::Power) {
    nb::GameObject& base = PlaceCentred(card, "QuestionBaseText" + n, 280, y, 260, 170);
    Write(base, "", 120, theme::Ink).halign = nb::HAlign::Right;
    nb::GameObject& exponent = PlaceCentred(card, "QuestionRootText" + n, 475, y - 50, 120, 100);
    Write(exponent, "", 70, theme::Ink).halign = nb::HAlign::Left;
    Write(PlaceCentred(card, "Equals" + n, 590, y, 100, 170), "=", 120, theme::Ink);
    game.QuestionBaseText[i] = base.GetComponent<nb::Text>();
    game.QuestionRootText[i] = exponent.GetComponent<nb::Text>();
    return;
  }
  const bool root = entry.operation == Operation::SquareRoot;
  const std::string name = root ? "QuestionText" + n : "Question" + n + "Text";
  // "√49" carries no equals sign of its own: the panel puts one before the box.
  nb::GameObject& q = root ? PlaceCentred(card, name, 330, y, 460, 170) : PlaceCentred(card, name, 340, y, 620, 170);
  if (root) Write(PlaceCentred(card, "Equals" + n, 620, y, 100, 170), "=", 104, theme::Ink);
  nb::Text& t = Write(q, "", 104, theme::Ink);
  t.halign = nb::HAlign::Right;
  if (root)
    game.QuestionText[i] = &t;
  else
    (i == 0 ? game.Question1Text : i == 1 ? game.Question2Text : game.Question3Text) = &t;
}

void BuildKeypad(nb::GameObject& panel, FillInGame& game, const ModuleRow& info) {
  nb::Ref<FillInGame> self(&game);
  const float xs[3] = {230, 540, 850};
  for (int d = 0; d <= 9; ++d) {
    const int slot = d == 0 ? 10 : d - 1;  // 1 2 3 / 4 5 6 / 7 8 9 / Erase 0
    const float x = xs[slot % 3], y = 1060 + float(slot / 3) * 170;
    nb::GameObject& key = FaceButton(
        panel, "Key" + std::to_string(d), x, y, 280, 148, AnswerFace(info.color),
        [self, d] {
          if (self) self->FillAnswer(d);
        },
        40);
    FillLabel(key, "Digit", std::to_string(d), 96, nb::Colors::White);
  }
  nb::GameObject& erase = FaceButton(
      panel, "Erase", xs[0], 1060 + 3 * 170, 280, 148, info.deep,
      [self] {
        if (self) self->EraseNumber();
      },
      40);
  FillLabel(erase, "Glyph", "⌫", 84, nb::Colors::White);
}

}  // namespace

void BuildFillInPanel(nb::GameObject& panel, const ModeRow& entry) {
  auto* game = static_cast<FillInGame*>(AddFillInController(panel, entry.controller));
  if (!game) return;
  const ModuleRow& info = game::RowOf(entry.module);
  nb::Ref<FillInGame> self(game);

  nb::GameObject& card = CentredCard(panel, "QuestionsCard", 540, 600, 1000, 660, theme::Card, 56);
  for (size_t i = 0; i < 3; ++i) {
    BuildQuestion(card, *game, entry, i);
    const int id = int(i) + 1;
    nb::GameObject& box = PlainButton(
        panel, "AnswerBox" + std::to_string(id), 850, kRowY[i], 300, 170, Shade(info.color, 0.8f),
        [self, id] {
          if (self) self->SelectAnswerBox(id);
        },
        36);
    nb::GameObject& highlight = Fill(box, "Highlight", -8);  // child 0
    nb::Image& ring = Paint(highlight, theme::Select, 42);
    ring.outline = 12;
    highlight.SetActive(false);
    nb::Text& answer = Write(Fill(box, "Answer", 10), "?", 100, nb::Colors::Black);  // child 1
    Edge(box, 36);                                                                   // the pale box on the white card
    game->AnswerBox[i] = &box;
    nb::GameObject& mark = PlaceCentred(panel, "AnswerBox" + std::to_string(id) + "Mark", 995, kRowY[i] - 70, 90, 90);
    CheckedLook& look = box.AddComponent<CheckedLook>();
    look.answer = &answer;
    look.face = box.GetComponent<nb::Image>();
    look.fresh = look.face->color;
    look.right = &Badge(mark, "Right", theme::Right, nb::ShapeKind::Circle, kTick);
    look.wrong = &Badge(mark, "Wrong", theme::Wrong, nb::ShapeKind::RoundRect, kCross);
  }

  // Three questions share one card: the speaker reads them all, from the header's free corner.
  SpeakerButton(panel, "Speaker", 1080 - 110, 125, *game, info.color);
  BuildKeypad(panel, *game, info);
  nb::GameObject& verify = FaceButton(
      panel, "VerifyBtn", 850, 1060 + 3 * 170, 280, 148, theme::Right,
      [self] {
        if (self) self->VerifyAnswers();
      },
      40);
  FillLabel(verify, "Label", "✔ Check", 64, nb::Colors::White);
  nb::GameObject& next = FaceButton(
      panel, "NextBtn", 540, 1790, 600, 150, info.deep,
      [self] {
        if (self) self->NextLevel();
      },
      48);
  FillLabel(next, "Label", "Next ▶", 80, nb::Colors::White);
  game->VerifyBtn = &verify;
  game->NextBtn = &next;
  verify.SetActive(false);
  next.SetActive(false);

  // The ring stays on the box the digits go to, whichever key was pressed last.
  panel.AddComponent<KeyboardControls>(FillInKeys()).focus = [self]() -> nb::GameObject* {
    if (!self || self->SelectedAnsBox < 1 || self->SelectedAnsBox > 3) return nullptr;
    return self->AnswerBox[size_t(self->SelectedAnsBox - 1)].get();
  };
}

}  // namespace drills
