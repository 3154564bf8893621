// Learn: a strip of number buttons chooses a table and the rows show all of its facts at once.
// No question, no score, no end; nothing is read from or written to the preference store.
// Each row's card shows how well the child knows its fact (the mastery map): the kept history is
// read once as the screen opens, and choosing a table repaints the rows from that reading.
#pragma once
#include <vector>

#include "progress/history_rows.hpp"
#include "progress/mastery.hpp"

#include "drills/controllers.hpp"
#include "drills/drill_screen.hpp"
#include "platform/base/task.hpp"
#include "platform/ui/widgets.hpp"

namespace drills {

class LearnBoard : public DrillScreen {
 public:
  using DrillScreen::DrillScreen;

  std::vector<nb::Ref<nb::GameObject>> ButtonsObj;  // strip buttons; child 0 the highlight
  std::vector<nb::Ref<nb::Text>> QuestionText;      // rows, top to bottom
  std::vector<nb::Ref<nb::Text>> AnswerText;        // Root: the result beside each row
  std::vector<nb::Ref<nb::Image>> FactCards;        // each row's card, painted by its fact's state
  std::vector<nb::Ref<nb::Text>> FactMarks;         // the mark on each card's badge (the badge is its parent)
  bool ButtonPressEnable = true;                    // false while the rows grow in; it gates nothing
  std::int32_t AnsBoxID = 1;                        // the chosen table, 1-based

  void OnEnable() override;
  void Startlevel();
  // A strip button: choose table AnsBoxId and show it with the rows growing in.
  void FillAnswer(int AnsBoxId);
  void EnablePressedBtn(int childID);
  // Highlight the chosen button and write every row (MakeMultiplicationLevel and its kin).
  void MakeTable();
  // How well the child knows the fact of row `row` (0-based) of the table shown.
  progress::FactState StateOfRow(size_t row) const;

 private:
  nb::Task Wait4TextAnimation();
  void SettleRows();
  void PaintRows();
  std::vector<history::FactRecord> kept_;  // this operation's answered facts, read on opening
};

}  // namespace drills

NB_DRILL_CONTROLLER(MultiplyLearn, drills::LearnBoard);
NB_DRILL_CONTROLLER(DivisionLearn, drills::LearnBoard);
NB_DRILL_CONTROLLER(RootLearn, drills::LearnBoard);
NB_DRILL_CONTROLLER(SquareRootLearn, drills::LearnBoard);

namespace drills {
inline nb::Component* AddLearnController(nb::GameObject& panel, std::string_view name) {
  return AddNamedController<MultiplyLearn, DivisionLearn, RootLearn, SquareRootLearn>(panel, name);
}
}  // namespace drills
