#include "drills/lifecycle.hpp"

#include <ctime>

#include "drills/finished_games.hpp"
#include "drills/kept_facts.hpp"
#include "drills/practice_set.hpp"
#include "game/all_panel.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/animator.hpp"
#include "settings/pref_keys.hpp"
#include "settings/results_review.hpp"

namespace drills {

namespace {
constexpr const char* kReviewMode = "Review";  // how the history names a Review game
std::int64_t UnixNow() { return std::int64_t(std::time(nullptr)); }
}  // namespace

void DrillGame::DealOnNextShow(std::vector<Fact> facts) {
  nextDealt_.assign(facts.begin(), facts.end());
  nextReviewing_ = true;
}

void DrillGame::Restart() {
  if (!reviewing_) {
    StartAgain({});
    return;
  }
  // The history now holds the game just ended, so the next Review asks what is due after it.
  const std::vector<Fact> due = ReviewFactsOf(runtime(), ModeInfo().operation, UnixNow());
  StartAgain(std::deque<Fact>(due.begin(), due.end()), /*review=*/true);
}

void DrillGame::Practise() {
  const std::vector<Fact> set = PracticeSet(record_.Missed(), DrawnRanges(CurrentLevel()));
  if (set.empty()) return;  // nothing was missed: the button is not shown
  StartAgain(std::deque<Fact>(set.begin(), set.end()));
}

void DrillGame::StartAgain(std::deque<Fact> dealt, bool review) {
  Click();
  if (AllPanel::Instance)
    if (nb::GameObject* results = AllPanel::Instance->PanelFor(ModuleInfo().resultsPanel)) results->SetActive(false);
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = EnumManager::Panel(ModeInfo().panel);
  dealt_ = std::move(dealt);
  reviewing_ = review;
  Startlevel();
}

std::optional<Fact> DrillGame::NextFact() {
  if (dealt_.empty()) return std::nullopt;
  const Fact next = dealt_.front();
  dealt_.pop_front();
  return next;
}

std::optional<OperandRows> DrillGame::DrawnRanges(Level level) const {
  const PerLevel<OperandRows>* rows = OperandRanges(ModeInfo().operation);
  if (!rows) return std::nullopt;
  return (*rows)[level];
}

double DrillGame::Now() const { return runtime().time.time; }

void DrillGame::DisableAnimator() { StartCoroutine(IntroSequence(), "DisableAnimator"); }

nb::Task DrillGame::IntroSequence() {
  if (auto* anim = gameObject().GetComponent<nb::Animator>(); anim && !anim->enabled && ModeInfo().introState) {
    anim->enabled = true;
    anim->Play(ModeInfo().introState, -1, 0);
  }
  co_await nb::WaitSeconds(1.0);
  if (auto* anim = gameObject().GetComponent<nb::Animator>()) anim->enabled = false;
}

namespace {
nb::Button* RestartButtonOf(nb::GameObject& results) {
  nb::GameObject* restart = results.FindChild("Restart");
  if (!restart)
    results.ForEach([&](nb::GameObject& o) {
      if (!restart && o.name == "Restart") restart = &o;
    });
  return restart ? restart->GetComponent<nb::Button>() : nullptr;
}
}  // namespace

// The missed facts go over with the keys, before the panel shows and reads them, and with them
// the practice game of this mode.
void DrillGame::HandOverToResults(nb::GameObject& results) {
  if (auto* review = results.GetComponent<ResultsReview>()) {
    std::vector<std::string> lines;
    for (const Fact& f : record_.Missed(ResultsReview::kMostLines)) lines.push_back(f.Text());
    review->HandOver(std::move(lines), [self = nb::Ref<DrillGame>(this)] {
      if (self) self->Practise();
    });
  }
}

void DrillGame::KeepGame() {
  const auto* games = runtime().Service<FinishedGames>();
  if (!games || !games->keep || record_.Questions().empty()) return;
  FinishedGame game;
  game.module = ModuleInfo().name;
  game.mode = reviewing_ ? kReviewMode : ModeInfo().label;
  game.difficulty = LevelText(CurrentLevel());
  for (const AskedQuestion& q : record_.Questions()) game.seconds += q.seconds;
  game.startedAt = UnixNow() - std::int64_t(game.seconds);
  game.record = &record_;
  games->keep(game);
}

bool DrillGame::CheckGameover() {
  if (ProgressNum != 11) return false;
  // The results panel reads the keys the moment it is shown, so they go first.
  WriteResultKeys();
  KeepGame();
  if (AllPanel::Instance)
    if (nb::GameObject* shown = AllPanel::Instance->PanelFor(ModuleInfo().resultsPanel)) {
      nb::GameObject& results = *shown;
      HandOverToResults(results);
      runtime().backend().Speech().Stop();  // the last question's words end with the game
      results.SetActive(true);
      // The results panel is shared by the module's modes: "Restart" restarts the one that ended.
      if (nb::Button* button = RestartButtonOf(results)) {
        button->onClick.RemoveAllListeners();
        nb::Ref<DrillGame> self(this);
        button->onClick.AddListener([self] {
          if (self) self->Restart();
        });
      }
    }
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = EnumManager::Panel(ModuleInfo().resultsPanel);
  ++gamesOver_;
  return true;
}

void DrillGame::WriteResults(std::int32_t correct, std::int32_t wrong, bool duel) {
  nb::Prefs& prefs = runtime().prefs;
  prefs.SetInt(std::string(pref_keys::Correct), correct);
  prefs.SetInt(std::string(pref_keys::Wrong), wrong);
  prefs.SetString(std::string(pref_keys::SingleOrDual), std::string(duel ? pref_keys::Duel : pref_keys::Single));
}

void DrillGame::ScaleTwice(nb::GameObject& object, nb::Vec3 first, float d1, nb::Vec3 second, float d2) {
  nb::TweenEngine& tweens = runtime().tweens;
  nb::Ref<nb::GameObject> target(&object);
  tweens.Scale(object, first, d1).SetEase(nb::Ease::Linear).OnComplete([&tweens, target, second, d2] {
    if (nb::GameObject* o = target.get()) tweens.Scale(*o, second, d2);
  });
}

void DrillGame::Pulse(nb::GameObject& object, float half) {
  ScaleTwice(object, {0.9f, 0.9f, 1}, half, {1, 1, 0}, half);
}

void DrillGame::SettleScale(nb::GameObject& object) {
  runtime().tweens.Cancel(object);
  object.transform.localScale = {1, 1, 1};
}

// ---- one-player games ----

void TenQuestionGame::Startlevel() {
  // Hiding the panel stopped any transition half-way; a fresh game accepts presses from its
  // first question and shows it at full size whatever the last game left behind.
  StopCoroutine("Wait4Animation");
  ButtonPressEnable = true;
  if (QuestionText) SettleScale(QuestionText->gameObject());
  ResetControls();

  ProgressNum = 1;
  TrueAnswer = 0;
  FalseAnswer = 0;
  Recorder().Clear();
  UpdateProgressAstext();
  MakeQuestion();
  DisableAnimator();
}

void TenQuestionGame::UpdateProgressAstext() {
  if (ProgressText) ProgressText->text = std::to_string(ProgressNum) + "/10";
  if (TrueText) TrueText->text = std::to_string(TrueAnswer);
  if (FalseText) FalseText->text = std::to_string(FalseAnswer);
}

void TenQuestionGame::Wait4Animation() { StartCoroutine(Transition(), "Wait4Animation"); }

nb::Task TenQuestionGame::Transition() {
  ButtonPressEnable = false;
  if (QuestionText) ScaleTwice(QuestionText->gameObject(), {1, 1, 1}, 0.2f, {0, 0, 1}, 0.2f);
  co_await nb::WaitSeconds(0.4);
  MakeQuestion();
  if (QuestionText) ScaleTwice(QuestionText->gameObject(), {0, 0, 1}, 0.2f, {1, 1, 0}, 0.2f);
  ButtonPressEnable = true;
}

void TenQuestionGame::WriteResultKeys() { WriteResults(TrueAnswer, FalseAnswer, /*duel=*/false); }

}  // namespace drills
