/*
 * Runs the four-option drill. MakeQuestion stores the numbers of a new question, enters it in the
 * record and writes the option texts; CheckAnswer reads the tapped number back from those texts
 * and compares it with Asked(). OneTimeTrueFalse links the two: cleared with each new question and
 * set by the first wrong tap, it decides whether the question can still count as right.
 */
#include "drills/multiple_choice/controller.hpp"

#include "drills/multiple_choice/data.hpp"
#include "platform/runtime/runtime.hpp"

namespace drills {

// For 7, 5 and the result 12, a Quiz wants 5 and Practice wants 12.
int ChoiceGame::Asked() const { return ModeInfo().mode == Mode::Quiz ? Num2 : Answer; }

// The index goes unchecked into the array, so callers must keep it within 0 to 3.
nb::Text* ChoiceGame::NumberText(int index) const {
  const auto& option = OptionsParent[size_t(index)];
  nb::GameObject* number = option ? option->Child(3) : nullptr;
  return number ? number->GetComponent<nb::Text>() : nullptr;
}

void ChoiceGame::ShowChild(int index, int child, bool shown) const {
  const auto& option = OptionsParent[size_t(index)];
  if (nb::GameObject* o = option ? option->Child(size_t(child)) : nullptr) o->SetActive(shown);
}

// The fact comes from the record and the options from the texts on screen, so before the first
// question there is nothing to read.
std::optional<ReadOut> ChoiceGame::ReadAloud() const {
  if (Record().Questions().empty()) return std::nullopt;
  const Fact& fact = Record().Questions().back().fact;
  ReadOut out;
  // A Quiz shows the result and asks for the second number.
  out.questions.push_back(ModeInfo().mode == Mode::Quiz ? Spoken(fact, words::Shape::Missing, fact.Result())
                                                        : Spoken(fact));
  for (int i = 0; i < 4; ++i)
    if (nb::Text* t = NumberText(i)) out.options.push_back(ParseWhole(t->text));
  return out;
}

void ChoiceGame::MakeQuestion() {
  Debug(std::string(ModeInfo().controller) + ": new question");
  OneTimeTrueFalse = false;
  const Level level = CurrentLevel();
  if (ModeInfo().mode == Mode::Quiz && ModeInfo().module == Module::Subtraction)
    Debug("SubstractionDifficulty " + runtime().prefs.GetString(ModuleInfo().difficultyKey, "Easy"));
  const std::optional<ChoiceQuestion> made =
      MakeChoiceQuestion(ModeInfo().operation, ModeInfo().mode, level, Random(), NextFact());
  // Leaves before anything is recorded or shown; the fields keep the previous question's numbers.
  if (!made) {
    Error("no multiple-choice table for this operation");
    return;
  }
  const ChoiceQuestion& q = *made;
  if (ModeInfo().operation == Operation::Power) {
    BaseNum = q.num1;
    RootNum = q.num2;
  } else {
    Num1 = q.num1;
    Num2 = q.num2;
  }
  Answer = q.answer;
  RndmRemainAns = q.options.lastWrong;
  const Operation op = ModeInfo().operation;
  // q.asked is the number on the right option, so for a Quiz the record gets the second number,
  // not the result.
  Recorder().Ask({op, q.num1, op == Operation::SquareRoot ? 0 : q.num2}, q.asked, Now());
  if (QuestionText) {
    QuestionText->text = q.text;
    if (ModeInfo().operation == Operation::Power)
      if (nb::GameObject* exponent = QuestionText->gameObject().Child(0))
        if (auto* t = exponent->GetComponent<nb::Text>()) t->text = q.exponentText;
  }
  // The option objects are reused, so marks and the black of a wrong tap must be undone here.
  for (int i = 0; i < 4; ++i) {
    ShowChild(i, 1, false);
    ShowChild(i, 2, false);
    if (nb::Text* t = NumberText(i)) {
      t->color = nb::Colors::White;
      t->text = std::to_string(q.options.numbers[size_t(i)]);
    }
  }
  // Comes last because ReadAloud depends on the record entry and the option texts written above.
  QuestionShown();
}

std::optional<OperandRows> ChoiceGame::DrawnRanges(Level level) const {
  // Powers and square roots draw from their own rows; the root has no second number.
  if (ModeInfo().operation == Operation::Power)
    return OperandRows{PowerRows()[level].base, PowerRows()[level].exponent};
  if (ModeInfo().operation == Operation::SquareRoot) return OperandRows{SquareRootRows()[level], {}};
  return TenQuestionGame::DrawnRanges(level);
}

void ChoiceGame::ResetControls() {
  for (const auto& option : OptionsParent)
    if (option) SettleScale(*option);
}

void ChoiceGame::CheckAnswer(int BtnID) {
  if (BtnID < 0 || BtnID > 3) return;
  nb::Text* number = NumberText(BtnID);
  const int value = number ? ParseWhole(number->text, -1) : -1;
  // A tap while presses are disabled must leave no trace, so this precedes the record, the sounds
  // and the counts.
  if (!ButtonPressEnable) return;
  nb::GameObject* option = OptionsParent[size_t(BtnID)].get();
  Recorder().GiveNumber(value);
  if (value == Asked()) {
    PlayRight();
    ++ProgressNum;
    if (!OneTimeTrueFalse) ++TrueAnswer;
    UpdateProgressAstext();
    // Settles as right only without an earlier wrong tap, matching TrueAnswer.
    Recorder().Settle(!OneTimeTrueFalse, Now());
    if (CheckGameover()) return;  // the last question stays as it was under the results
    Wait4Animation();
    ShowChild(BtnID, 1, true);
    if (option) Pulse(*option, 0.2f);
    return;
  }
  PlayWrong();
  // Two wrong taps and then the right one add 1 to FalseAnswer, 0 to TrueAnswer and 1 to
  // ProgressNum.
  if (!OneTimeTrueFalse) {
    ++FalseAnswer;
    UpdateProgressAstext();
    OneTimeTrueFalse = true;
  }
  ShowChild(BtnID, 2, true);
  if (number) number->color = nb::Colors::Black;
  if (option) Pulse(*option, 0.2f);
}

}  // namespace drills
