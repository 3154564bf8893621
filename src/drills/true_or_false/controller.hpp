// Test and Time: a whole equation and two buttons, True and False. The first wrong press counts
// the question wrong and locks further wrong presses; only the right button moves on. Time adds
// a countdown bar: when it runs out the question counts as wrong and the next one comes. With
// calm timing the bar runs at half speed, or not at all (then Time plays exactly as Test).
#pragma once
#include "drills/controllers.hpp"
#include "drills/lifecycle.hpp"

namespace drills {

class TrueFalseGame : public TenQuestionGame {
 public:
  using TenQuestionGame::TenQuestionGame;

  nb::Ref<nb::GameObject> TimerParent;        // Time: segments in screen order, child 0 = used overlay
  nb::Ref<nb::GameObject> TrueBtn, FalseBtn;  // child 1 right mark, child 2 wrong mark
  std::int32_t Answer = 0;                    // the result shown
  std::int32_t Num1 = 0, Num2 = 0;
  std::int32_t RndmRemainAns = 0;  // kept with the others; these modes never use it
  bool IsAlredyFalse = false;      // the question on screen is counted wrong

  // True passes 1, False 0; anything else is ignored.
  void CheckAnswer(int BtnID);
  void ButtonAnimation(int ID);
  // Time: empty the bar from its last segment; at its first the time is up.
  void ResetTimer();
  std::optional<ReadOut> ReadAloud() const override;

 protected:
  void MakeQuestion() override;
  void ResetControls() override;

 private:
  // The grown-ups' calm timing stretches each segment's wait: 1 normal, 2 slower, 0 no bar.
  double TimerStretch() const;
  bool Timed() const { return ModeInfo().mode == Mode::Time && TimerStretch() > 0; }
  nb::Task StartTimer();
  void TimeUp();
  void ShowMark(nb::GameObject* button, int child, bool shown) const;
};

}  // namespace drills

NB_DRILL_CONTROLLER(AdditionTest, drills::TrueFalseGame);
NB_DRILL_CONTROLLER(SubstractTest, drills::TrueFalseGame);
NB_DRILL_CONTROLLER(MultiplyTest, drills::TrueFalseGame);
NB_DRILL_CONTROLLER(DivisionTest, drills::TrueFalseGame);
NB_DRILL_CONTROLLER(AdditionTime, drills::TrueFalseGame);
NB_DRILL_CONTROLLER(SubstractTime, drills::TrueFalseGame);

namespace drills {
inline nb::Component* AddTrueFalseController(nb::GameObject& panel, std::string_view name) {
  return AddNamedController<AdditionTest, SubstractTest, MultiplyTest, DivisionTest, AdditionTime, SubstractTime>(panel,
                                                                                                                  name);
}
}  // namespace drills
