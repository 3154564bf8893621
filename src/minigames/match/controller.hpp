// The match game: `questionGenerator` deals five questions and their answers in mixed order and
// judges each picked pair; `MatchTimeManager` runs the clock and fills the results panel. Both
// start a new game when the canvas is shown.
//
// A pair is picked in either order. The first pick of a pair clicks and locks its own column; the
// other column stays pressable. From the moment a pair is judged until its flash or its vanishing
// is over every button is locked, so one pair is never judged twice.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/match/data.hpp"
#include "platform/base/task.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class questionGenerator : public nb::Component {
 public:
  using Buttons = std::array<nb::Ref<nb::Button>, minigames::kMatchPairs>;
  using Texts = std::array<nb::Ref<nb::Text>, minigames::kMatchPairs>;

  Texts questiontxt;                     // question labels, top to bottom
  Texts answertxt;                       // answer labels, top to bottom
  nb::Ref<nb::Text> level;               // the stored best, shown during play
  nb::Ref<nb::Text> timertxt;            // the clock's text, "60" at the start of a game
  Buttons questionbtns;                  // each with an animator
  Buttons answerbtns;                    // each with an animator
  std::vector<std::int32_t> answerList;  // answers still to be dealt onto answer buttons
  std::vector<std::int32_t> ansSubList;  // the answer of question n at n - 1
  std::vector<std::int32_t> queindex;    // kept with the others; nothing reads it
  nb::Ref<nb::Button> questionButton;    // the picked question, or none
  nb::Ref<nb::Button> answerButton;      // the picked answer, or none
  std::int32_t btnid = 0;                // 1..5, the picked question
  std::int32_t rightAns = 0;             // the picked question's answer
  std::int32_t correctCounter = 0;       // pairs cleared on this screen, 0..5
  bool queClicked = false;               // a question was picked first
  bool ansClicked = false;               // an answer was picked first
  std::int32_t score = 0;                // screens cleared in this game
  std::int32_t bestScore = 0;            // kept with the others; the best lives in the preferences
  static inline nb::Ref<questionGenerator> instance;

  void OnEnable() override;  // a new game: score 0, clock text "60", a fresh screen

  void GenerateQuestion();  // deal a screen
  void setAnswers();        // the dealt answers onto the answer buttons, in mixed order
  void NewGameStart();      // score 0, clock text "60", deal, restart the clock
  void RestartMatchGame();  // the results panel's Restart

  // A button's press runs the picking step first, then the number step.
  void getQuestionBtn(nb::Button& Q);
  void questionButtonPressedtxt(std::int32_t n);
  void getAnswerBtn(nb::Button& A);
  void answerButtonClickedtxt(const std::string& label);

  void scoreIncrease();
  // The clock ran out: nothing on the board moves any more. A screen cleared in its last half
  // second still counts, so the results show every screen the child cleared.
  void TimeIsUp();

 private:
  void NewRound();  // the steps a new game and Restart share: score 0, clock text, a fresh screen
  void Judge(bool right);
  void SetPressable(const Buttons& buttons, bool pressable);
  std::int32_t StoredBest() const;
  nb::Task WakeAnimators();
  nb::Task VanishPair(nb::Ref<nb::Button> q, nb::Ref<nb::Button> a);
  nb::Task EndFlash(nb::Ref<nb::Button> q, nb::Ref<nb::Button> a);
  nb::Task NextScreen();
  void ClearPicks();
};

class MatchTimeManager : public nb::Component {
 public:
  nb::Ref<nb::Text> timetxt;    // the clock, whole seconds
  float time = 0;               // seconds left
  nb::Ref<nb::Text> score;      // results: "Score = " and the game's score
  nb::Ref<nb::Text> bestScore;  // results: "Best Score = " and the stored best
  static inline nb::Ref<MatchTimeManager> instance;

  nb::Ref<nb::GameObject> resultsPanel;  // MatchWinPanel, over the board

  void OnEnable() override;  // registers and starts the clock
  void NewTimeManager();     // hide the results, 60 s, count down

 private:
  nb::Task Countdown();
  void TimeUp();
};
