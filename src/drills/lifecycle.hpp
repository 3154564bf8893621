// The ten-question game every Practice, Quiz, Duel, Test and Time controller plays: a game starts
// when its panel is shown, plays the panel's intro for a second, gates presses while one question
// gives way to the next, and at the tenth settled question writes the three result keys, shows
// the module's results panel and binds its "Restart" to itself.
//
// Each game keeps its record (game_record.hpp); at game over the facts missed go to the results
// panel with its "Practise these" bound here too, which plays a game of those facts (and close
// neighbours, practice_set.hpp) in the same mode.
//
// DrillGame holds what Duel shares with the one-player games; TenQuestionGame adds the one-player
// counters and texts. A mode controller supplies its question maker and its press handler; a
// question maker deals the next practice fact (NextFact) instead of drawing one when there is one,
// and reports each question and its settling to the record. A Review deals the same way: the
// facts the kept history says are due (kept_facts.hpp), then drawn questions.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drills/drill_screen.hpp"
#include "drills/game_record.hpp"
#include "drills/questions.hpp"
#include "game/enum_manager.hpp"
#include "platform/base/task.hpp"
#include "platform/ui/widgets.hpp"

namespace drills {

class DrillGame : public DrillScreen {
 public:
  using DrillScreen::DrillScreen;

  std::int32_t ProgressNum = 1;   // the question on screen, 1..10; 11 once the tenth is settled
  bool ButtonPressEnable = true;  // presses on the answer controls are accepted

  // The panel's show starts a game of fresh questions, or the one DealOnNextShow set up.
  void OnEnable() override {
    dealt_ = std::move(nextDealt_);
    nextDealt_.clear();
    reviewing_ = std::exchange(nextReviewing_, false);
    Startlevel();
  }

  // A Review: the next showing of the panel asks these facts first, then fresh questions as
  // usual, and the game is kept as a "Review". Its "Restart" deals a fresh Review.
  void DealOnNextShow(std::vector<Fact> facts);
  bool Reviewing() const { return reviewing_; }

  virtual void Startlevel() = 0;
  // Bound to the results panel's "Restart" at game over: a game of fresh questions (after a
  // Review, a fresh Review).
  void Restart();
  // Bound to the results panel's "Practise these" at game over: ten questions made of the facts
  // the game just ended missed, then their neighbours, in this mode.
  void Practise();
  // The intro: play the mode row's intro state on the panel's animator for one second.
  void DisableAnimator();
  // Returns true (and hands over to the results panel) when the tenth question is settled.
  bool CheckGameover();

  // Games this controller has handed to the results panel since it was made (for checks).
  int GamesOver() const { return gamesOver_; }
  // The questions of the game on screen, or of the game just ended while its results show.
  const GameRecord& Record() const { return record_; }

 protected:
  // The fact the next question is made of when a practice game deals one; nothing otherwise.
  std::optional<Fact> NextFact();
  // The ranges this mode's question maker draws from at `level`, for the practice neighbours.
  virtual std::optional<OperandRows> DrawnRanges(Level level) const;
  GameRecord& Recorder() { return record_; }
  double Now() const;  // game seconds, as the record counts them
  // Writes "Correct", "Wrong" and "SingleOrDual"; called before the results panel is shown.
  virtual void WriteResultKeys() = 0;
  // The three keys as the results panel reads them: one child's counts, or two children's scores.
  void WriteResults(std::int32_t correct, std::int32_t wrong, bool duel);
  // Puts a question text (and its children) back to full size with no tween left on it: a
  // transition cut short by the back key must not leave the next game's question shrunk.
  void SettleScale(nb::GameObject& object);
  // The press pulse: down to 0.9 and back, `half` seconds each way.
  void Pulse(nb::GameObject& object, float half);
  // Two-step scale: to `first` linearly in `d1`, then to `second` with the default easing in `d2`.
  void ScaleTwice(nb::GameObject& object, nb::Vec3 first, float d1, nb::Vec3 second, float d2);

 private:
  nb::Task IntroSequence();
  // Restart and Practise: the results panel goes, the mode's panel value is set, a game starts
  // (a Review when `review`).
  void StartAgain(std::deque<Fact> dealt, bool review = false);
  void HandOverToResults(nb::GameObject& results);
  // Hands the record to the host's FinishedGames service (finished_games.hpp), if it has one.
  void KeepGame();
  int gamesOver_ = 0;
  GameRecord record_;
  std::deque<Fact> dealt_;  // facts still to deal in a practice game
  std::deque<Fact> nextDealt_;
  bool reviewing_ = false, nextReviewing_ = false;
};

class TenQuestionGame : public DrillGame {
 public:
  using DrillGame::DrillGame;

  nb::Ref<nb::Text> ProgressText, TrueText, FalseText, QuestionText;
  std::int32_t TrueAnswer = 0;    // questions settled with no wrong press before
  std::int32_t FalseAnswer = 0;   // questions on which a wrong answer was counted
  bool OneTimeTrueFalse = false;  // a wrong answer is counted on the question on screen

  void Startlevel() override;
  void UpdateProgressAstext();
  // The question transition: presses gated for 0.4 s while the old question shrinks away and
  // the next one is made and grows in.
  void Wait4Animation();

 protected:
  // Makes and shows a new question and resets the answer controls.
  virtual void MakeQuestion() = 0;
  // Put the answer controls back to rest when a game starts (marks, scales).
  virtual void ResetControls() {}
  void WriteResultKeys() override;

 private:
  nb::Task Transition();
};

}  // namespace drills
