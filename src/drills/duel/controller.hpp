// Duel: two children on one device, one half each, the same question and the same four options
// in the same places. The first right press settles the question and scores for the presser
// unless they pressed wrong on it before; a wrong press costs the presser one point, once per
// question, so scores can go below zero.
#pragma once
#include <array>
#include <string>

#include "drills/controllers.hpp"
#include "drills/lifecycle.hpp"

namespace drills {

class DuelGame : public DrillGame {
 public:
  using DrillGame::DrillGame;

  nb::Ref<nb::GameObject> ProgressParent;  // ten steps; child 0 of each lights when reached
  nb::Ref<nb::Text> Player1ScoreText, Player2ScoreText;
  nb::Ref<nb::Text> QuestionTextP1, QuestionTextP2;
  // Options of each half: child 1 right mark, child 2 wrong mark, child 3 the label.
  std::array<nb::Ref<nb::GameObject>, 4> OptionsParentP1, OptionsParentP2;
  std::int32_t Player1Score = 0, Player2Score = 0;
  std::int32_t Answer = 0, Num1 = 0, Num2 = 0;
  std::int32_t RndmRemainAns = 0;
  bool OneTimeTrueFalseP1 = false, OneTimeTrueFalseP2 = false;

  // "1" then the option digit for player 1; any other first character is player 2.
  void CheckAnswer(const std::string& btnID);
  void Startlevel() override;
  void InitilizedLevelValue();
  void UpdateProgressAstext();
  void Wait4Animation();
  std::optional<ReadOut> ReadAloud() const override;

 protected:
  void MakeQuestion();
  void WriteResultKeys() override;

 private:
  nb::Task Transition();
  nb::Text* Label(int player, int index) const;
  void SetMark(int player, int index, int child, bool shown) const;
};

}  // namespace drills

NB_DRILL_CONTROLLER(AdditionDuel, drills::DuelGame);
NB_DRILL_CONTROLLER(SubstractDuel, drills::DuelGame);
NB_DRILL_CONTROLLER(MultiplyDuel, drills::DuelGame);
NB_DRILL_CONTROLLER(DivisionDuel, drills::DuelGame);

namespace drills {
inline nb::Component* AddDuelController(nb::GameObject& panel, std::string_view name) {
  return AddNamedController<AdditionDuel, SubstractDuel, MultiplyDuel, DivisionDuel>(panel, name);
}
}  // namespace drills
