/*
 * Runs the number puzzle from deal to win. Showing the board or restarting leads to
 * GenerateQuestion, which resets the flags, slots and clock and spreads the operands over the
 * pool. A press goes to SelectedBtn and then to ExchangeBtndata with the same button: the first
 * press of a pair only marks it, the second swaps the two labels, judges the equations again and
 * tests for a win. During play the numbers live in the label texts, so the checks read them back
 * from there.
 */
#include "minigames/number_puzzle/controller.hpp"

#include <algorithm>
#include <charconv>

#include "game/enum_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"

namespace minigames {

namespace {
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPopSeconds = 0.3f;
// Longer than kPopSeconds, so the last swap's pop has ended before the win panel appears.
constexpr double kWinDelaySeconds = 1.0;

void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}

void SetPanel(EnumManager::Panel value) {
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = value;
}

// The number's text must stay child 0 of a puzzle button; marks and other children come after it.
nb::Text* LabelOf(const nb::GameObject& btn) {
  nb::GameObject* label = btn.Child(0);
  return label ? label->GetComponent<nb::Text>() : nullptr;
}

// A text's whole number; an empty or unreadable text holds none.
bool ReadNumber(const nb::Text* t, std::int32_t& out) {
  if (!t || t->text.empty()) return false;
  const char* end = t->text.data() + t->text.size();
  auto [p, ec] = std::from_chars(t->text.data(), end, out);
  // The whole text has to be used up: "12" passes, while "12a" stops before the end and is
  // refused. A number too large for 32 bits sets ec and is refused too.
  return ec == std::errc() && p == end;
}
bool ReadNumber(const nb::GameObject* btn, std::int32_t& out) { return btn && ReadNumber(LabelOf(*btn), out); }
}  // namespace

void PuzzleGenerator::SetPicture(nb::GameObject& btn, PuzzlePicture picture) const {
  if (auto* p = btn.GetComponent<PuzzleButtonPicture>()) p->Show(picture);
}

// Lets loops reach the five named flags by index. An index outside 0 to 4 is clamped to the
// nearest flag instead of reading past the array.
bool& PuzzleGenerator::Flag(int equation) {
  bool* flags[kPuzzleEquations] = {&ans1, &ans2, &ans3, &ans4, &ans5};
  return *flags[std::clamp(equation, 0, kPuzzleEquations - 1)];
}

void PuzzleGenerator::OnEnable() {
  instance = this;
  selectedButton = nullptr;
  selectedButton2 = nullptr;
  GenerateQuestion();
}

void PuzzleGenerator::GenerateQuestion() {
  if (timetxt) timetxt->text = std::to_string(0);  // a literal here trips a false g++ 12 -Wrestrict
  if (winPanel) winPanel->SetActive(false);
  for (int k = 0; k < kPuzzleEquations; ++k) Flag(k) = false;
  allAns = false;
  // The clock counts from 0 each time it is shown.
  if (timeManager) {
    timeManager->SetActive(false);
    timeManager->SetActive(true);
  }
  startBtnData();
  const PuzzleDeal deal = DealPuzzle(runtime().random);
  // A working copy that GenerateOptions empties as it deals, which is why the log loop below reads
  // deal.operands.
  questionlist.assign(deal.operands.begin(), deal.operands.end());
  for (int k = 0; k < kPuzzleEquations; ++k)
    if (answertxt[size_t(k)]) answertxt[size_t(k)]->text = std::to_string(deal.results[size_t(k)]);
  GenerateOptions();
  for (std::int32_t v : deal.operands) runtime().log.Debug("Puzzle operand " + std::to_string(v));
}

// Does not clear the picks itself: ExchangeBtndata has emptied them before the win panel with its
// Restart button can show.
void PuzzleGenerator::RestartPuzzleGame() {
  Click();
  SetPanel(EnumManager::MoreGamesPuzzle);
  GenerateQuestion();
}

void PuzzleGenerator::startBtnData() {
  for (size_t i = 0; i < questionBtns.size(); ++i) {
    if (questionBtns[i]) SetPicture(*questionBtns[i], defaultSprite);
    if (questiontxt[i]) questiontxt[i]->text.clear();
  }
  for (const ObjectRef& b : answerBtns)
    if (b) SetPicture(*b, blueSprite);
}

void PuzzleGenerator::StopScaleAnimations() {
  for (const auto* list : {&questionBtns, &answerBtns})
    for (const ObjectRef& b : *list)
      if (b) runtime().tweens.Cancel(*b);
}

void PuzzleGenerator::GenerateOptions() {
  // Tweens must stop before the scales are reset, or one still running would write its own scale
  // over the full size.
  StopScaleAnimations();
  for (const auto* list : {&questionBtns, &answerBtns})
    for (const ObjectRef& b : *list)
      if (b) b->transform.localScale = {1, 1, 1};
  for (const ObjectRef& b : answerBtns) {
    if (questionlist.empty()) break;
    const int pick = runtime().random.Range(0, int(questionlist.size()) - 1);
    if (b)
      if (nb::Text* t = LabelOf(*b)) t->text = std::to_string(questionlist[size_t(pick)]);
    // Removing the drawn operand means each is dealt once. With three left the next draw is from 0
    // to 2, and equal operands stay separate entries.
    questionlist.erase(questionlist.begin() + pick);
  }
}

// Pressing the picked button again matches neither branch, and ExchangeBtndata refuses it as well,
// so it stays picked and keeps pulsing.
void PuzzleGenerator::SelectedBtn(nb::GameObject& btn) {
  if (allAns) return;
  if (!selectedButton) {
    Click();
    selectedButton = &btn;
    // A button picked while it still pops in pulses from full size, not from the pop's scale.
    runtime().tweens.Cancel(btn);
    btn.transform.localScale = {1, 1, 1};
    runtime()
        .tweens.Scale(btn, {kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetEase(nb::Ease::InOutSine)
        .SetLoopPingPong();
  } else if (selectedButton.get() != &btn) {
    selectedButton2 = &btn;
    StopScaleAnimations();
  }
}

void PuzzleGenerator::ExchangeBtndata(nb::GameObject& btn) {
  // On the first press SelectedBtn has just made this very button the pick, so the call ends here
  // and waits for a different one.
  if (!selectedButton || selectedButton.get() == &btn || allAns) return;
  Click();
  nb::GameObject& first = *selectedButton;
  for (nb::GameObject* b : {&first, &btn}) {
    runtime().tweens.Cancel(*b);
    b->transform.localScale = {0, 0, 1};
    runtime().tweens.Scale(*b, {1, 1, 1}, kPopSeconds).SetEase(nb::Ease::OutBack);
  }
  nb::Text* a = LabelOf(first);
  nb::Text* b = LabelOf(btn);
  // Swapping texts covers moves as well as exchanges: 12 from the pool and an empty slot leave 12
  // in the slot and an empty pool button.
  if (a && b) std::swap(a->text, b->text);
  for (nb::GameObject* o : {&first, &btn}) {
    const nb::Text* t = LabelOf(*o);
    // Final for pool buttons. For slots it is provisional, since answer1Checker below may turn
    // them right or wrong.
    SetPicture(*o, t && !t->text.empty() ? blueSprite : defaultSprite);
  }
  // Equation k owns slots 2k and 2k + 1, so k = 3 checks slots 6 and 7. All five are checked
  // because a swap between two slots can change two equations.
  for (int k = 0; k < kPuzzleEquations; ++k) answer1Checker(2 * k, k);
  selectedButton = nullptr;
  selectedButton2 = nullptr;
  PuzzleWin();
}

void PuzzleGenerator::answer1Checker(int i, int j) {
  if (i < 0 || i + 1 >= kPuzzleSlots || j < 0 || j >= kPuzzleEquations) return;
  nb::GameObject* left = questionBtns[size_t(i)].get();
  nb::GameObject* right = questionBtns[size_t(i + 1)].get();
  std::int32_t x = 0, y = 0, result = 0;
  const bool hasLeft = ReadNumber(left, x);
  const bool hasRight = ReadNumber(right, y);
  bool& flag = Flag(j);
  if (hasLeft && hasRight) {
    // Any pair that fits counts, not just the dealt one: if equation 0 shows 12, then 3 and 9 pass
    // as well as 5 and 7.
    flag = ReadNumber(answertxt[size_t(j)].get(), result) && EquationHolds(j, x, y, result);
    for (nb::GameObject* o : {left, right}) SetPicture(*o, flag ? rightSprite : wrongSprite);
    return;
  }
  // An equation that loses an operand is no longer solved, and the operand left behind drops its
  // right or wrong picture for blue.
  flag = false;
  if (left) SetPicture(*left, hasLeft ? blueSprite : defaultSprite);
  if (right) SetPicture(*right, hasRight ? blueSprite : defaultSprite);
}

void PuzzleGenerator::PuzzleWin() {
  if (!(ans1 && ans2 && ans3 && ans4 && ans5)) return;
  SetPanel(EnumManager::MoreGamesPuzzleWinPanel);
  // Set before the delay starts, so presses during that second can no longer move a number.
  allAns = true;
  StartCoroutine(WinSequence(), "PuzzleWin");
}

nb::Task PuzzleGenerator::WinSequence() {
  co_await nb::WaitSeconds(kWinDelaySeconds);
  if (AudioManager::Instance) AudioManager::Instance->PlayLevelCompleteClip();
  // Tested after the wait, because the panel may have gone in the meantime.
  if (winPanel) winPanel->SetActive(true);
}

}  // namespace minigames
