/*
 * Deals three questions, takes digits into the selected box and colours the answers on request.
 * Startlevel and NextLevel both reset the boxes and call Deal, which fills the question texts,
 * Answers and Facts. FillAnswer and EraseNumber edit the selected box's text and keep
 * AlredyAnswered in step with it; at three the Verify button appears. VerifyAnswers compares the
 * texts with Answers and reveals Next.
 */
#include "drills/fill_in/controller.hpp"

#include "drills/fill_in/data.hpp"
#include "platform/runtime/runtime.hpp"

namespace drills {

namespace {
// CheckedLook in the panel layout recognises a checked answer by exactly these red, green and blue
// values; another shade here would stop its badges from showing.
constexpr nb::Color kPureGreen{0, 255, 0, 255};
constexpr nb::Color kPureRed{255, 0, 0, 255};
// An empty box shows this; compared and written as a whole string.
const std::string& Empty() {
  static const std::string kEmpty = "?";
  return kEmpty;
}
}  // namespace

// Box 0, meaning no selection, gives null like any other number outside 1 to 3.
nb::Text* FillInGame::BoxText(int box) const {
  if (box < 1 || box > 3) return nullptr;
  const auto& b = AnswerBox[size_t(box - 1)];
  nb::GameObject* text = b ? b->Child(1) : nullptr;
  return text ? text->GetComponent<nb::Text>() : nullptr;
}

void FillInGame::InitilizedLevelValue() {
  if (VerifyBtn) VerifyBtn->SetActive(false);
  if (NextBtn) NextBtn->SetActive(false);
  AlredyAnswered = 0;
  SelectedAnsBox = 0;
  PreviourSelectedBtn = -1;
  for (int box = 1; box <= 3; ++box) {
    const auto& b = AnswerBox[size_t(box - 1)];
    if (nb::GameObject* highlight = b ? b->Child(0) : nullptr) highlight->SetActive(false);
    if (nb::Text* t = BoxText(box)) {
      t->text = Empty();
      t->color = nb::Colors::Black;
    }
  }
}

void FillInGame::Deal() {
  const Level level = CurrentLevel();
  const nb::Ref<nb::Text>* single[3] = {&Question1Text, &Question2Text, &Question3Text};
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<FillInQuestion> made = MakeFillInQuestion(ModeInfo().operation, level, Random());
    if (!made) {
      Error("has no questions for its operation");
      return;
    }
    const FillInQuestion& q = *made;
    Answers[i] = q.answer;
    Facts[i] = {ModeInfo().operation, q.num1, q.num2};
    // Each operation writes to the text fields its panel built: base and exponent apart for Power,
    // the radical for SquareRoot, one line for the rest.
    switch (ModeInfo().operation) {
      case Operation::Power:
        if (QuestionBaseText[i]) QuestionBaseText[i]->text = q.baseText;
        if (QuestionRootText[i]) QuestionRootText[i]->text = q.exponentText;
        break;
      case Operation::SquareRoot:
        if (QuestionText[i]) QuestionText[i]->text = q.text;
        break;
      case Operation::Add:
      case Operation::Subtract:
      case Operation::Multiply:
      case Operation::Divide:
        if (*single[i]) (*single[i])->text = q.text;
        break;
    }
  }
  // Called after the loop because ReadAloud speaks all three Facts together.
  QuestionShown();
}

std::optional<ReadOut> FillInGame::ReadAloud() const {
  ReadOut out;
  for (const Fact& f : Facts) out.questions.push_back(Spoken(f));
  return out;
}

void FillInGame::Startlevel() {
  InitilizedLevelValue();
  Deal();
}

void FillInGame::SelectAnswerBox(int AnsBoxId) {
  Click();
  CurrentSelectedBtn = AnsBoxId;
  for (int box = 1; box <= 3; ++box) {
    const auto& b = AnswerBox[size_t(box - 1)];
    nb::GameObject* highlight = b ? b->Child(0) : nullptr;
    if (box == AnsBoxId) {
      if (highlight) highlight->SetActive(true);
      SelectedAnsBox = AnsBoxId;
    } else if (highlight) {
      highlight->SetActive(false);
    }
  }
}

// Needs the text as it was before the digit: only a box leaving "?" raises the count. With "7",
// "12" and "?" the count is 2; a 5 typed into the third makes it 3 and shows Verify, while a
// second digit there changes nothing.
void FillInGame::CheckAllAnsFilled4VerifyBtnEnable(const std::string& textBefore) {
  if (textBefore == Empty() && AlredyAnswered < 3) ++AlredyAnswered;
  if (CurrentSelectedBtn != PreviourSelectedBtn) PreviourSelectedBtn = CurrentSelectedBtn;
  if (AlredyAnswered == 3 && VerifyBtn) VerifyBtn->SetActive(true);
  Debug("answers filled " + std::to_string(AlredyAnswered));
}

void FillInGame::FillAnswer(int number) {
  nb::Text* t = BoxText(SelectedAnsBox);
  if (SelectedAnsBox == 0 || !t || number < 0 || number > 9) {
    Click();
    return;
  }
  const std::string before = t->text;
  t->color = nb::Colors::Black;  // a new digit clears an earlier verification's colour
  CheckAllAnsFilled4VerifyBtnEnable(before);
  const std::string digit = std::to_string(number);
  // The first digit replaces "?"; later ones append up to the limit. For addition, limit 3, "12"
  // takes a 3 to become "123", and a further 4 is dropped.
  if (before == Empty())
    t->text = digit;
  else if (int(before.size()) < AnswerLimit(ModeInfo().operation))
    t->text = before + digit;
  // Erasing a box's last digit hides its highlight but leaves it selected, so typing must light it
  // again. This call also plays the click.
  SelectAnswerBox(SelectedAnsBox);
}

void FillInGame::EraseNumber() {
  Click();
  nb::Text* t = BoxText(SelectedAnsBox);
  // Getting past this line proves the box number is 1 to 3 and its object exists, which the direct
  // AnswerBox access below relies on.
  if (SelectedAnsBox == 0 || !t || t->text == Empty()) return;
  // Any edit takes the box back to plain black: a shortened answer is not the one verified.
  t->color = nb::Colors::Black;
  // Removing the only digit empties the box, so the count drops, say from 3 to 2, and Verify goes
  // away until it is filled again.
  if (t->text.size() == 1) {
    --AlredyAnswered;
    t->text = Empty();
    if (nb::GameObject* highlight = AnswerBox[size_t(SelectedAnsBox - 1)]->Child(0)) highlight->SetActive(false);
    if (VerifyBtn) VerifyBtn->SetActive(false);
    Debug("answers filled " + std::to_string(AlredyAnswered));
    return;
  }
  t->text.pop_back();
}

void FillInGame::VerifyAnswers() {
  Click();
  // The -1 fallback matches no answer, since the drill's ranges give none below 1. Next appears
  // whether the answers are right or wrong.
  for (int box = 1; box <= 3; ++box)
    if (nb::Text* t = BoxText(box))
      t->color = ParseWhole(t->text, -1) == Answers[size_t(box - 1)] ? kPureGreen : kPureRed;
  if (NextBtn) NextBtn->SetActive(true);
}

void FillInGame::NextLevel() {
  Click();
  if (VerifyBtn) VerifyBtn->SetActive(false);
  if (NextBtn) NextBtn->SetActive(false);
  InitilizedLevelValue();
  Deal();
}

}  // namespace drills
