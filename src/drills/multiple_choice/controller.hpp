// Practice and Quiz: one question, four options, the right one settles it. A wrong tap marks
// that option and counts the question wrong once; the question stays until the right tap.
#pragma once
#include <array>

#include "drills/controllers.hpp"
#include "drills/lifecycle.hpp"

namespace drills {

class ChoiceGame : public TenQuestionGame {
 public:
  using TenQuestionGame::TenQuestionGame;

  // Option objects by BtnID: child 1 right mark, child 2 wrong mark, child 3 the number text.
  std::array<nb::Ref<nb::GameObject>, 4> OptionsParent;
  std::int32_t Answer = 0;  // Practice: the value asked; Quiz: the result shown
  std::int32_t Num1 = 0, Num2 = 0;
  std::int32_t BaseNum = 0, RootNum = 0;  // power: base and exponent
  std::int32_t RndmRemainAns = 0;

  void CheckAnswer(int BtnID);
  std::optional<ReadOut> ReadAloud() const override;

 protected:
  void MakeQuestion() override;
  void ResetControls() override;
  std::optional<OperandRows> DrawnRanges(Level level) const override;

 private:
  int Asked() const;
  nb::Text* NumberText(int index) const;
  void ShowChild(int index, int child, bool shown) const;
};

}  // namespace drills

NB_DRILL_CONTROLLER(AdditionPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(SubstractPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(MultiplyPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(DivisionPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(RootPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(SquareRootPractice, drills::ChoiceGame);
NB_DRILL_CONTROLLER(AdditionQuiz, drills::ChoiceGame);
NB_DRILL_CONTROLLER(SubstarctQuiz, drills::ChoiceGame);
NB_DRILL_CONTROLLER(MultiplyQuiz, drills::ChoiceGame);
NB_DRILL_CONTROLLER(DivisionQuiz, drills::ChoiceGame);

namespace drills {
inline nb::Component* AddChoiceController(nb::GameObject& panel, std::string_view name) {
  return AddNamedController<AdditionPractice, SubstractPractice, MultiplyPractice, DivisionPractice, RootPractice,
                            SquareRootPractice, AdditionQuiz, SubstarctQuiz, MultiplyQuiz, DivisionQuiz>(panel, name);
}
}  // namespace drills
