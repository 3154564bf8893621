// Play: three questions at once, each with an answer box filled from an on-screen keypad. Once
// every box holds a number, Verify colours each answer green (right) or red (wrong) and Next
// deals three new questions. Nothing is counted and nothing is stored; the texts on screen are
// the whole state.
#pragma once
#include <array>

#include "drills/controllers.hpp"
#include "drills/drill_screen.hpp"
#include "platform/ui/widgets.hpp"

namespace drills {

class FillInGame : public DrillScreen {
 public:
  using DrillScreen::DrillScreen;

  // Question fields: one text per question (arithmetic), base and exponent texts (Root), or
  // the radical texts (SquareRoot).
  nb::Ref<nb::Text> Question1Text, Question2Text, Question3Text;
  std::array<nb::Ref<nb::Text>, 3> QuestionBaseText, QuestionRootText;
  std::array<nb::Ref<nb::Text>, 3> QuestionText;
  // Boxes in screen order: child 0 the selection highlight, child 1 the typed answer.
  std::array<nb::Ref<nb::GameObject>, 3> AnswerBox;
  nb::Ref<nb::GameObject> VerifyBtn, NextBtn;
  std::int32_t AlredyAnswered = 0;  // boxes holding at least one digit
  std::int32_t SelectedAnsBox = 0;  // 1-based box receiving digits; 0 none
  std::int32_t PreviourSelectedBtn = -1;
  std::int32_t CurrentSelectedBtn = 0;
  std::array<std::int32_t, 3> Answers{};
  std::array<Fact, 3> Facts{};  // the three questions on screen, as read aloud

  void OnEnable() override { Startlevel(); }

  void Startlevel();
  void SelectAnswerBox(int AnsBoxId);
  void FillAnswer(int number);
  void EraseNumber();
  void VerifyAnswers();
  void NextLevel();
  std::optional<ReadOut> ReadAloud() const override;

 private:
  void InitilizedLevelValue();
  void CheckAllAnsFilled4VerifyBtnEnable(const std::string& textBefore);
  void Deal();
  nb::Text* BoxText(int box) const;  // 1-based
};

}  // namespace drills

NB_DRILL_CONTROLLER(AdditionPlay, drills::FillInGame);
NB_DRILL_CONTROLLER(SubstractPlay, drills::FillInGame);
NB_DRILL_CONTROLLER(MultiplyPlay, drills::FillInGame);
NB_DRILL_CONTROLLER(DivisionPlay, drills::FillInGame);
NB_DRILL_CONTROLLER(RootPlay, drills::FillInGame);
NB_DRILL_CONTROLLER(SquareRootPlay, drills::FillInGame);

namespace drills {
inline nb::Component* AddFillInController(nb::GameObject& panel, std::string_view name) {
  return AddNamedController<AdditionPlay, SubstractPlay, MultiplyPlay, DivisionPlay, RootPlay, SquareRootPlay>(panel,
                                                                                                               name);
}
}  // namespace drills
