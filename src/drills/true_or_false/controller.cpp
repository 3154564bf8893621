#include "drills/true_or_false/controller.hpp"

#include "drills/true_or_false/data.hpp"
#include "game/corner_prefs.hpp"
#include "platform/runtime/runtime.hpp"

namespace drills {

void TrueFalseGame::ShowMark(nb::GameObject* button, int child, bool shown) const {
  if (nb::GameObject* mark = button ? button->Child(size_t(child)) : nullptr) mark->SetActive(shown);
}

std::optional<ReadOut> TrueFalseGame::ReadAloud() const {
  if (Record().Questions().empty()) return std::nullopt;
  const AskedQuestion& q = Record().Questions().back();
  ReadOut out;
  out.questions.push_back(Spoken(q.fact, words::Shape::Judge, q.shownResult.value_or(q.rightAnswer)));
  out.trueOrFalse = true;
  return out;
}

double TrueFalseGame::TimerStretch() const {
  const std::string calm = runtime().prefs.GetString(std::string(corner_prefs::CalmTiming));
  if (calm == corner_prefs::CalmOff) return 0;
  return calm == corner_prefs::CalmSlower ? 2 : 1;
}

void TrueFalseGame::MakeQuestion() {
  OneTimeTrueFalse = false;
  IsAlredyFalse = false;
  // With the timer off the bar is not shown at all, so nothing on screen hurries the child.
  if (ModeInfo().mode == Mode::Time && TimerParent) TimerParent->SetActive(Timed());
  if (Timed()) ResetTimer();
  const std::optional<TrueFalseQuestion> made =
      MakeTrueFalseQuestion(ModeInfo().operation, CurrentLevel(), Random(), NextFact());
  if (!made) {
    Error("no true-or-false table for this operation");
    return;
  }
  const TrueFalseQuestion& q = *made;
  Num1 = q.num1;
  Num2 = q.num2;
  Answer = q.answer;
  Recorder().Ask({ModeInfo().operation, Num1, Num2}, Apply(ModeInfo().operation, Num1, Num2), Now(), Answer);
  if (QuestionText) QuestionText->text = q.text;
  for (nb::GameObject* b : {TrueBtn.get(), FalseBtn.get()}) {
    ShowMark(b, 1, false);
    ShowMark(b, 2, false);
  }
  QuestionShown();
}

void TrueFalseGame::ResetControls() {
  for (nb::GameObject* b : {TrueBtn.get(), FalseBtn.get()})
    if (b) SettleScale(*b);
}

void TrueFalseGame::CheckAnswer(int BtnID) {
  if (!ButtonPressEnable) return;
  if (BtnID != 0 && BtnID != 1) return;
  const bool holds = IsTrue(ModeInfo().operation, Num1, Num2, Answer);
  Debug(std::string(ModeInfo().controller) + ": pressed " + (BtnID == 1 ? "True" : "False"));
  nb::GameObject* pressed = BtnID == 1 ? TrueBtn.get() : FalseBtn.get();
  Recorder().GiveJudgement(BtnID == 1);
  if ((BtnID == 1) == holds) {
    PlayRight();
    ++ProgressNum;
    if (!IsAlredyFalse) ++TrueAnswer;
    UpdateProgressAstext();
    Recorder().Settle(!IsAlredyFalse, Now());
    ShowMark(pressed, 1, true);
    ButtonAnimation(BtnID);
    // A settled question keeps its bar as it stands; nothing may time it out any more.
    if (Timed()) StopCoroutine("StartTimer");
    if (CheckGameover()) return;
    Wait4Animation();
    return;
  }
  if (OneTimeTrueFalse) return;  // one wrong press counts; the rest are ignored outright
  PlayWrong();
  ++FalseAnswer;
  UpdateProgressAstext();
  OneTimeTrueFalse = true;
  IsAlredyFalse = true;
  ButtonAnimation(BtnID);
  ShowMark(pressed, 2, true);
}

void TrueFalseGame::ButtonAnimation(int ID) {
  if (nb::GameObject* target = ID != 0 ? TrueBtn.get() : FalseBtn.get()) Pulse(*target, 0.1f);
}

void TrueFalseGame::ResetTimer() {
  StopCoroutine("StartTimer");
  if (TimerParent)
    for (const auto& segment : TimerParent->Children())
      if (nb::GameObject* used = segment->Child(0)) used->SetActive(false);
  StartCoroutine(StartTimer(), "StartTimer");
}

nb::Task TrueFalseGame::StartTimer() {
  const size_t segments = TimerParent ? TimerParent->ChildCount() : 0;
  const double wait = kSegmentSeconds * TimerStretch();
  for (size_t i = segments; i-- > 0;) {
    co_await nb::WaitSeconds(wait);
    if (!TimerParent) co_return;
    if (nb::GameObject* segment = TimerParent->Child(i))
      if (nb::GameObject* used = segment->Child(0)) used->SetActive(true);
  }
  TimeUp();
}

// Only an open question times out: not one in its transition (presses gated) and not after the
// tenth, so the counts written at game over stay as written. A question that already has its
// counted wrong press is counted once: the time-up only moves it on.
void TrueFalseGame::TimeUp() {
  if (!ButtonPressEnable || ProgressNum > 10) return;
  if (!IsAlredyFalse) ++FalseAnswer;
  IsAlredyFalse = true;
  ++ProgressNum;
  UpdateProgressAstext();
  Recorder().Settle(false, Now());
  if (CheckGameover()) return;
  Wait4Animation();
}

}  // namespace drills
