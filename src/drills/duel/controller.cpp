/*
 * Runs a two-child match, one shared question at a time. Startlevel resets the scores and the
 * progress strip, then MakeQuestion records a question and writes it with its options on both
 * halves. CheckAnswer scores a press against Answer; a right one settles the question and, unless
 * CheckGameover reports the end, starts Transition, which deals the next. ButtonPressEnable gates
 * the presses during that change, and the two OneTimeTrueFalse flags remember who has already
 * pressed wrong on the current question.
 */
#include "drills/duel/controller.hpp"

#include "drills/practice_set.hpp"
#include "drills/questions.hpp"
#include "platform/runtime/runtime.hpp"

namespace drills {

// Null when the option or its label child is absent, so callers test the result before use.
nb::Text* DuelGame::Label(int player, int index) const {
  const auto& options = player == 1 ? OptionsParentP1 : OptionsParentP2;
  const auto& option = options[size_t(index)];
  nb::GameObject* label = option ? option->Child(3) : nullptr;
  return label ? label->GetComponent<nb::Text>() : nullptr;
}

void DuelGame::SetMark(int player, int index, int child, bool shown) const {
  const auto& options = player == 1 ? OptionsParentP1 : OptionsParentP2;
  const auto& option = options[size_t(index)];
  if (nb::GameObject* mark = option ? option->Child(size_t(child)) : nullptr) mark->SetActive(shown);
}

void DuelGame::Startlevel() {
  // As in the one-player games: a transition cut short by the back key leaves nothing behind.
  StopCoroutine("Wait4Animation");
  // Transition turns presses off and back on only at its end; stopped halfway, it would leave
  // every option dead.
  ButtonPressEnable = true;
  for (nb::Text* q : {QuestionTextP1.get(), QuestionTextP2.get()})
    if (q) SettleScale(q->gameObject());
  for (const auto* options : {&OptionsParentP1, &OptionsParentP2})
    for (const auto& o : *options)
      if (o) SettleScale(*o);

  InitilizedLevelValue();
  // Cleared before MakeQuestion, which records the first question of the new match.
  Recorder().Clear();
  MakeQuestion();
  DisableAnimator();
}

void DuelGame::InitilizedLevelValue() {
  if (ProgressParent)
    for (size_t i = 0; i < 10 && i < ProgressParent->ChildCount(); ++i)
      if (nb::GameObject* mark = ProgressParent->Child(i)->Child(0)) mark->SetActive(false);
  // Counts from 1 and includes the question on screen, so the refresh below lights step 1 at once.
  ProgressNum = 1;
  Player1Score = 0;
  Player2Score = 0;
  UpdateProgressAstext();
}

// Only lights steps; turning them off is left to InitilizedLevelValue. After the tenth right
// answer ProgressNum is 11, so the scores still change but no step is touched.
void DuelGame::UpdateProgressAstext() {
  if (Player1ScoreText) Player1ScoreText->text = std::to_string(Player1Score);
  if (Player2ScoreText) Player2ScoreText->text = std::to_string(Player2Score);
  if (ProgressParent && ProgressNum >= 1 && ProgressNum <= 10)
    if (nb::GameObject* step = ProgressParent->Child(size_t(ProgressNum - 1)))
      if (nb::GameObject* mark = step->Child(0)) mark->SetActive(true);
}

std::optional<ReadOut> DuelGame::ReadAloud() const {
  // The last recorded question is the one on screen; before the first there is nothing to read.
  if (Record().Questions().empty()) return std::nullopt;
  ReadOut out;
  out.questions.push_back(Spoken(Record().Questions().back().fact));
  // Both halves show the same options in the same places.
  for (int i = 0; i < 4; ++i)
    if (nb::Text* t = Label(1, i)) out.options.push_back(ParseWhole(t->text));
  return out;
}

void DuelGame::MakeQuestion() {
  OneTimeTrueFalseP1 = false;
  OneTimeTrueFalseP2 = false;
  Debug(std::string(ModeInfo().controller) + ": new question");
  const Level level = CurrentLevel();
  const std::optional<Fact> dealt = NextFact();
  const std::optional<Operands> o = DealtOrDrawn(dealt, ModeInfo().operation, level, Random());
  const ChoiceRows* rows = ChoiceWrongRanges(ModeInfo().operation);
  if (!o || !rows) {
    Error("no duel table for this operation");
    return;
  }
  Num1 = o->num1;
  Num2 = o->num2;
  Answer = o->answer;
  Recorder().Ask({ModeInfo().operation, Num1, Num2}, Answer, Now());
  const std::string text = EquationText(ModeInfo().operation, Num1, Num2) + " = ?";
  if (QuestionTextP1) QuestionTextP1->text = text;
  if (QuestionTextP2) QuestionTextP2->text = text;
  // The duel's distractors are the Practice wrong-option ranges of the module.
  const Range wrong = rows->practiceWrong[level];
  // Dealt once, outside the loop over players, so both halves get the same numbers in the same
  // places.
  const OptionSet set = DealOptions(Answer, Random(), [&] { return wrong.Draw(Random()); });
  RndmRemainAns = set.lastWrong;
  for (int player : {1, 2})
    for (int i = 0; i < 4; ++i) {
      // Marks and label colour still show the presses on the previous question: a wrong press left
      // its mark on and its label black.
      SetMark(player, i, 1, false);
      SetMark(player, i, 2, false);
      if (nb::Text* t = Label(player, i)) {
        t->color = nb::Colors::White;
        t->text = std::to_string(set.numbers[size_t(i)]);
      }
    }
  // Comes last because ReadAloud takes the recorded fact and the label texts, and both must
  // already belong to the new question.
  QuestionShown();
}

void DuelGame::CheckAnswer(const std::string& btnID) {
  if (btnID.size() < 2) return;
  const int player = btnID[0] == '1' ? 1 : 2;
  // For example, "23" is player 2's option 3; a character outside '0' to '3' is rejected before it
  // can index the arrays.
  const int index = btnID[1] - '0';
  if (index < 0 || index > 3) return;
  nb::Text* label = Label(player, index);
  const int value = label ? ParseWhole(label->text, -1) : -1;
  Debug(std::string(ModeInfo().controller) + ": press " + btnID);
  // A press during a transition is logged but neither scored nor recorded.
  if (!ButtonPressEnable) return;

  const auto& options = player == 1 ? OptionsParentP1 : OptionsParentP2;
  nb::GameObject* option = options[size_t(index)].get();
  std::int32_t& score = player == 1 ? Player1Score : Player2Score;
  bool& pressedWrong = player == 1 ? OneTimeTrueFalseP1 : OneTimeTrueFalseP2;
  Recorder().GiveNumber(value);
  if (value == Answer) {
    PlayRight();
    ++ProgressNum;
    // A child who pressed wrong first stands at -1 for this question and gains nothing by then
    // pressing right; the other child, with no wrong press, would gain 1.
    if (!pressedWrong) ++score;
    UpdateProgressAstext();
    // A question either child pressed wrong is one to practise, whoever settled it.
    Recorder().Settle(!OneTimeTrueFalseP1 && !OneTimeTrueFalseP2, Now());
    SetMark(player, index, 1, true);
    if (option) Pulse(*option, 0.1f);
    if (!CheckGameover()) Wait4Animation();
    return;
  }
  PlayWrong();
  // Further wrong presses by the same child still sound and mark the option, but cost nothing
  // more.
  if (!pressedWrong) {
    --score;
    UpdateProgressAstext();
    pressedWrong = true;
  }
  SetMark(player, index, 2, true);
  if (label) label->color = nb::Colors::Black;
  if (option) Pulse(*option, 0.2f);
}

void DuelGame::Wait4Animation() { StartCoroutine(Transition(), "Wait4Animation"); }

nb::Task DuelGame::Transition() {
  // From here CheckAnswer drops presses, so a late tap cannot score on the settled question.
  ButtonPressEnable = false;
  for (nb::Text* q : {QuestionTextP1.get(), QuestionTextP2.get()})
    if (q) ScaleTwice(q->gameObject(), {1, 1, 1}, 0.15f, {0, 0, 1}, 0.15f);
  co_await nb::WaitSeconds(0.1);
  MakeQuestion();
  // The shrink started above is still running; both sets run side by side.
  if (QuestionTextP1) ScaleTwice(QuestionTextP1->gameObject(), {0, 0, 1}, 0.15f, {1, 1, 0}, 0.15f);
  if (QuestionTextP2) ScaleTwice(QuestionTextP2->gameObject(), {0, 0, 1}, 0.1f, {1, 1, 0}, 0.15f);
  // Presses count again once the new question is written, without waiting for the scaling just
  // started.
  ButtonPressEnable = true;
}

void DuelGame::WriteResultKeys() { WriteResults(Player1Score, Player2Score, /*duel=*/true); }

}  // namespace drills
