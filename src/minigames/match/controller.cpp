/*
 * Runs the match game with two components that reach each other through their static instances.
 * The second pick of a pair goes to Judge, which locks the buttons and starts a coroutine that
 * hides the pair or ends the wrong flash, then unlocks them. After the last pair NextScreen deals
 * again, raises the score and adds time. When the countdown ends, TimeUp freezes the board and
 * fills the results. Delayed steps are named coroutines, so a new game must stop them by name.
 */
#include "minigames/match/controller.hpp"

#include <algorithm>
#include <charconv>

#include "game/enum_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/animator.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

using namespace minigames;

namespace {

// Plays a state on a button's animator and gives the button that state's look, so a picked or
// wrong button stays marked after its clip has ended.
void ShowState(nb::Button* button, const char* state) {
  if (!button) return;
  nb::GameObject& o = button->gameObject();
  if (auto* anim = o.GetComponent<nb::Animator>()) anim->Play(state);
  const MatchLook look = LookOf(state);
  if (nb::GameObject* face = o.FindChild("Face"))
    if (nb::GameObject* surface = face->FindChild("Surface"))
      if (auto* img = surface->GetComponent<nb::Image>()) img->color = look.face;
  if (auto* label = o.GetComponentInChildren<nb::Text>(true)) label->color = look.ink;
}

void SetAnimatorOn(nb::Button* button, bool on) {
  if (!button) return;
  if (auto* anim = button->gameObject().GetComponent<nb::Animator>()) anim->enabled = on;
}

std::int32_t NumberOf(const std::string& label) {
  std::int32_t value = 0;
  // A label that doesn't start with a number, or one too large for 32 bits, leaves the value at 0;
  // text after the digits is ignored, so "12a" gives 12.
  std::from_chars(label.data(), label.data() + label.size(), value);
  return value;
}

std::string LabelOf(const nb::Button* button) {
  if (!button) return {};
  const auto* t = button->gameObject().GetComponentInChildren<nb::Text>(true);
  return t ? t->text : std::string();
}

}  // namespace

// ---- questionGenerator ----

void questionGenerator::OnEnable() {
  instance = this;
  NewRound();
}

void questionGenerator::NewRound() {
  // A step still waiting from the previous game would otherwise hide freshly dealt buttons, clear
  // a new pick or add a screen to the new score.
  StopCoroutine("VanishPair");
  StopCoroutine("EndFlash");
  StopCoroutine("NextScreen");
  score = 0;
  if (timertxt) timertxt->text = "60";
  GenerateQuestion();
}

std::int32_t questionGenerator::StoredBest() const {
  return runtime().prefs.GetInt(std::string(pref_keys::MatchBestScore), 0);
}

void questionGenerator::ClearPicks() {
  // btnid and rightAns are left as they are: rightAns is read only while queClicked is set, and
  // the number step of the next question pick overwrites it first.
  questionButton = nullptr;
  answerButton = nullptr;
  queClicked = false;
  ansClicked = false;
}

void questionGenerator::SetPressable(const Buttons& buttons, bool pressable) {
  for (const auto& b : buttons)
    if (b) b->interactable = pressable;
}

void questionGenerator::GenerateQuestion() {
  correctCounter = 0;
  ClearPicks();
  answerList.clear();
  ansSubList.clear();
  if (level) level->text = std::to_string(StoredBest());
  for (int i = 0; i < kMatchPairs; ++i) {
    // The animators rest while the buttons grow in, and wake pair by pair.
    SetAnimatorOn(questionbtns[i].get(), false);
    SetAnimatorOn(answerbtns[i].get(), false);
    ShowState(questionbtns[i].get(), match_state::Question);
    ShowState(answerbtns[i].get(), match_state::Answer);
  }
  SetPressable(questionbtns, true);
  SetPressable(answerbtns, true);
  for (int i = 0; i < kMatchPairs; ++i)
    for (nb::Button* b : {questionbtns[i].get(), answerbtns[i].get()}) {
      if (!b) continue;
      nb::GameObject& o = b->gameObject();
      o.SetActive(true);
      // A grow tween still running from an earlier deal is cancelled before the scale returns to
      // zero, so that two tweens never drive one button.
      runtime().tweens.Cancel(o);
      o.transform.localScale = {0, 0, 1};
      runtime().tweens.Scale(o, {1, 1, 1}, float(kMatchGrowSeconds));
    }
  // An older wake-up run would switch animators on too early for this deal.
  StopCoroutine("WakeAnimators");
  StartCoroutine(WakeAnimators(), "WakeAnimators");
  nb::RandomSource& random = runtime().random;
  for (int i = 0; i < kMatchPairs; ++i) {
    const MatchQuestion q = MakeMatchQuestion(random);
    if (questiontxt[i]) questiontxt[i]->text = q.label;
    // Both lists start equal, but setAnswers empties answerList as it deals, while ansSubList
    // keeps question order for judging.
    answerList.push_back(q.answer);
    ansSubList.push_back(q.answer);
  }
  setAnswers();
}

nb::Task questionGenerator::WakeAnimators() {
  for (int i = 0; i < kMatchPairs; ++i) {
    co_await nb::WaitSeconds(kMatchWakeStep);
    SetAnimatorOn(questionbtns[i].get(), true);
    SetAnimatorOn(answerbtns[i].get(), true);
  }
}

void questionGenerator::setAnswers() {
  nb::RandomSource& random = runtime().random;
  for (int i = 0; i < kMatchPairs && !answerList.empty(); ++i) {
    const size_t pick = size_t(random.Range(0, int(answerList.size()) - 1));
    if (answertxt[i]) answertxt[i]->text = std::to_string(answerList[pick]);
    // One copy goes: an answer two questions share stays in the list for the second button.
    answerList.erase(answerList.begin() + std::ptrdiff_t(pick));
  }
}

void questionGenerator::NewGameStart() {
  NewRound();
  if (MatchTimeManager::instance) MatchTimeManager::instance->NewTimeManager();
}

void questionGenerator::RestartMatchGame() {
  AudioManager::Instance->PlayClickClip();
  EnumManager::Instance->Panel_Status = EnumManager::MoreGamesMatch;
  NewGameStart();
}

void questionGenerator::getQuestionBtn(nb::Button& Q) {
  // An answer is already waiting, so this press completes the pair. The button is only recorded
  // here; questionButtonPressedtxt, which runs next, does the judging and needs it for the flash
  // or the vanishing.
  if (ansClicked) {
    questionButton = &Q;
    return;
  }
  AudioManager::Instance->PlayClickClip();
  queClicked = true;
  if (questionButton) return;
  questionButton = &Q;
  for (const auto& b : questionbtns)
    ShowState(b.get(), b.get() == &Q ? match_state::QuestionPicked : match_state::Question);
  // Only the question column is locked, so the next press has to be an answer.
  SetPressable(questionbtns, false);
}

void questionGenerator::questionButtonPressedtxt(std::int32_t n) {
  // Button numbers start at 1, so question 3 reads ansSubList[2]; a number outside the dealt list
  // is ignored.
  if (n < 1 || n > std::int32_t(ansSubList.size())) return;
  if (queClicked && !answerButton) {
    btnid = n;
    rightAns = ansSubList[size_t(n - 1)];
  } else if (ansClicked) {
    // Answers are compared by value, not by button. If two questions both come to 12, either
    // button marked 12 is right for either question.
    Judge(ansSubList[size_t(n - 1)] == NumberOf(LabelOf(answerButton.get())));
  }
}

void questionGenerator::getAnswerBtn(nb::Button& A) {
  // The mirror of getQuestionBtn: with a question waiting, the answer is only recorded and
  // answerButtonClickedtxt judges it.
  if (queClicked) {
    answerButton = &A;
    return;
  }
  AudioManager::Instance->PlayClickClip();
  answerButton = &A;
  ansClicked = true;
  for (const auto& b : answerbtns) ShowState(b.get(), b.get() == &A ? match_state::AnswerPicked : match_state::Answer);
  SetPressable(answerbtns, false);
}

void questionGenerator::answerButtonClickedtxt(const std::string& label) {
  // When the answer was picked first there is no question to compare yet, so nothing is judged
  // until questionButtonPressedtxt runs.
  if (queClicked) Judge(NumberOf(label) == rightAns);
}

void questionGenerator::Judge(bool right) {
  // Until this pair has flashed or vanished nothing else may be picked: a second answer pressed
  // meanwhile would be judged against the same question again.
  SetPressable(questionbtns, false);
  SetPressable(answerbtns, false);
  if (right) {
    runtime().log.Debug("right ans");
    AudioManager::Instance->PlayTrueClip();
    ShowState(questionButton.get(), match_state::Question);
    ShowState(answerButton.get(), match_state::Answer);
    StartCoroutine(VanishPair(questionButton, answerButton), "VanishPair");
    // VanishPair and NextScreen wait side by side after the last pair. The next-screen delay must
    // outlast the vanishing, or VanishPair would hide two buttons of the new screen.
    if (++correctCounter == kMatchPairs) StartCoroutine(NextScreen(), "NextScreen");
    return;
  }
  AudioManager::Instance->PlayFalseClip();
  ShowState(questionButton.get(), match_state::QuestionWrong);
  ShowState(answerButton.get(), match_state::AnswerWrong);
  StartCoroutine(EndFlash(questionButton, answerButton), "EndFlash");
}

nb::Task questionGenerator::VanishPair(nb::Ref<nb::Button> q, nb::Ref<nb::Button> a) {
  co_await nb::WaitSeconds(kMatchRightSeconds);
  for (nb::Button* b : {q.get(), a.get()})
    if (b) b->gameObject().SetActive(false);
  ClearPicks();
  SetPressable(questionbtns, true);
  SetPressable(answerbtns, true);
}

nb::Task questionGenerator::EndFlash(nb::Ref<nb::Button> q, nb::Ref<nb::Button> a) {
  co_await nb::WaitSeconds(kMatchWrongSeconds);
  ShowState(q.get(), match_state::Question);
  ShowState(a.get(), match_state::Answer);
  ClearPicks();
  SetPressable(questionbtns, true);
  SetPressable(answerbtns, true);
  runtime().log.Debug("wrong ans");
}

nb::Task questionGenerator::NextScreen() {
  co_await nb::WaitSeconds(kMatchNextScreenSeconds);
  // Dealing resets correctCounter before the score goes up, with no wait in between, so TimeIsUp
  // cannot count the same screen a second time. It also writes the old best into the level text,
  // which scoreIncrease then refreshes.
  GenerateQuestion();
  scoreIncrease();
  if (MatchTimeManager::instance) MatchTimeManager::instance->time += kMatchBonusSeconds;
}

void questionGenerator::scoreIncrease() {
  ++score;
  if (StoredBest() < score) runtime().prefs.SetInt(std::string(pref_keys::MatchBestScore), score);
  if (level) level->text = std::to_string(StoredBest());
}

void questionGenerator::TimeIsUp() {
  StopCoroutine("VanishPair");
  StopCoroutine("EndFlash");
  StopCoroutine("NextScreen");
  // NextScreen has just been stopped, so the point it would have given is added here; the bonus
  // seconds are not, as the game is over.
  if (correctCounter == kMatchPairs) scoreIncrease();  // cleared, its reward still on its way
  SetPressable(questionbtns, false);
  SetPressable(answerbtns, false);
}

// ---- MatchTimeManager ----

void MatchTimeManager::OnEnable() {
  instance = this;
  NewTimeManager();
}

void MatchTimeManager::NewTimeManager() {
  if (resultsPanel) resultsPanel->SetActive(false);
  time = kMatchStartSeconds;
  // Without this a restart would leave two countdowns running, each taking a second off the same
  // clock.
  StopCoroutine("Countdown");
  StartCoroutine(Countdown(), "Countdown");
}

nb::Task MatchTimeManager::Countdown() {
  // The second is waited out before it is taken off, so a clock at 1 runs one last round and
  // leaves the loop at 0. Bonus seconds added during a wait simply lengthen the loop.
  while (time >= 1) {
    co_await nb::WaitSeconds(1);
    time -= 1;
    if (timetxt) timetxt->text = std::to_string(int(time));
  }
  // This exact comparison relies on whole seconds, which a float holds precisely at this size. The
  // start time and the bonus must stay whole numbers: a clock ending on 0.5 would leave the loop
  // without calling TimeUp.
  if (time == 0) TimeUp();
}

void MatchTimeManager::TimeUp() {
  // This has to come before the score and the stored best are read below, because it may still add
  // a cleared screen to both.
  if (questionGenerator::instance) questionGenerator::instance->TimeIsUp();
  AudioManager::Instance->PlayLevelCompleteClip();
  EnumManager::Instance->Panel_Status = EnumManager::MoreGamesMatchWinPanel;
  if (resultsPanel) resultsPanel->SetActive(true);
  const std::int32_t played = questionGenerator::instance ? questionGenerator::instance->score : 0;
  const std::int32_t best = runtime().prefs.GetInt(std::string(pref_keys::MatchBestScore), 0);
  if (score) score->text = "Score = " + std::to_string(played);
  if (bestScore) bestScore->text = "Best Score = " + std::to_string(best);
}
