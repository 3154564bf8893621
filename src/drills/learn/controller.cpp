/*
 * Shows one table of facts at a time: AnsBoxID chooses it, MakeTable writes the rows and PaintRows
 * colours their cards. OnEnable has to load kept_ before the first MakeTable, because the colours
 * are worked out from it. A strip tap comes in through FillAnswer, whose coroutine rewrites the
 * rows and then grows them from nothing to full size.
 */
#include "drills/learn/controller.hpp"

#include <algorithm>

#include "drills/kept_facts.hpp"
#include "drills/learn/data.hpp"
#include "platform/runtime/runtime.hpp"

namespace drills {

void LearnBoard::OnEnable() {
  // Rows left half-grown by a sequence that the hide stopped stand at full size again.
  SettleRows();
  // A hide during the growing can stop the coroutine before it sets this back to true.
  ButtonPressEnable = true;
  const Operation op = ModeInfo().operation;
  kept_ = KeptFactsOf(runtime(), op);
  if (op == Operation::Power || op == Operation::SquareRoot) {
    Startlevel();
    return;
  }
  AnsBoxID = 1;
  MakeTable();
}

void LearnBoard::Startlevel() {
  AnsBoxID = 1;
  const Operation op = ModeInfo().operation;
  // The strip is found as the parent of its first button and slid back to x = 0, to go with the
  // return to table 1.
  if ((op == Operation::Power || op == Operation::SquareRoot) && !ButtonsObj.empty() && ButtonsObj[0])
    if (nb::GameObject* strip = ButtonsObj[0]->Parent()) strip->transform.anchoredPosition.x = 0;
  MakeTable();
}

void LearnBoard::FillAnswer(int AnsBoxId) {
  // Set before the coroutine starts, as MakeTable takes the table number from this field.
  AnsBoxID = AnsBoxId;
  StartCoroutine(Wait4TextAnimation(), "Wait4TextAnimation");
}

// childID counts from 0, one less than AnsBoxID. An index outside the strip leaves every button
// unlit.
void LearnBoard::EnablePressedBtn(int childID) {
  for (const auto& b : ButtonsObj)
    if (nb::GameObject* highlight = b ? b->Child(0) : nullptr) highlight->SetActive(false);
  if (childID >= 0 && size_t(childID) < ButtonsObj.size() && ButtonsObj[size_t(childID)])
    if (nb::GameObject* highlight = ButtonsObj[size_t(childID)]->Child(0)) highlight->SetActive(true);
}

void LearnBoard::MakeTable() {
  EnablePressedBtn(AnsBoxID - 1);
  const int n = AnsBoxID;
  // Used by the square root rows alone; the other operations ignore it.
  const int start = SquareRootStart(n);
  for (size_t i = 0; i < QuestionText.size(); ++i) {
    const int k = int(i) + 1;
    nb::Text* row = QuestionText[i].get();
    switch (ModeInfo().operation) {
      case Operation::Divide:
        if (row) row->text = DivisionRow(n, k);
        break;
      case Operation::Power:
        if (row) row->text = std::to_string(n);
        // The row itself holds just the base: for n = 2, k = 3 it reads "2" and the text beside it
        // "= 8".
        if (i < AnswerText.size() && AnswerText[i]) AnswerText[i]->text = PowerResult(n, k);
        break;
      case Operation::SquareRoot:
        if (row) row->text = SquareRootRow(start, k);
        break;
      case Operation::Multiply:
        if (row) row->text = MultiplyRow(n, k);
        break;
      case Operation::Add:
      // Leaves the whole method, so PaintRows is not reached either.
      case Operation::Subtract: Error("no Learn table for this operation"); return;
    }
  }
  PaintRows();
}

progress::FactState LearnBoard::StateOfRow(size_t row) const {
  // Rows count from 0 but facts from 1: in table 7, row 2 is 7 x 3, or 21 ÷ 7 for division. The
  // search compares operands only, since kept_ holds a single operation.
  const Fact fact = LearnFact(ModeInfo().operation, AnsBoxID, int(row) + 1);
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [&fact](const history::FactRecord& f) {
    return f.operand1 == fact.num1 && f.operand2 == fact.num2;
  });
  // A fact never answered is judged on an empty list of answers.
  return progress::StateOf(kept == kept_.end() ? std::vector<bool>{} : kept->recent);
}

void LearnBoard::PaintRows() {
  for (size_t i = 0; i < FactCards.size(); ++i) {
    const MasteryLook& look = LookOf(StateOfRow(i));
    if (FactCards[i]) FactCards[i]->color = look.face;
    // The card is coloured first, so a row without a mark still shows its state.
    if (i >= FactMarks.size() || !FactMarks[i]) continue;
    FactMarks[i]->text = look.mark;
    if (nb::GameObject* badge = FactMarks[i]->gameObject().Parent()) {
      badge->SetActive(*look.mark != '\0');
      if (auto* face = badge->GetComponent<nb::Image>()) face->color = look.badge;
    }
  }
}

nb::Task LearnBoard::Wait4TextAnimation() {
  Click();
  ButtonPressEnable = false;
  // The new text is in place before the rows shrink to nothing, so what grows in is the new table.
  MakeTable();
  nb::TweenEngine& tweens = runtime().tweens;
  auto grow = [&tweens](nb::Text* t) {
    if (!t) return;
    nb::GameObject& o = t->gameObject();
    tweens.Cancel(o);  // a second tap makes the rows jump back and grow again
    o.transform.localScale = {0, 0, 0};
    tweens.Scale(o, {1, 1, 1}, 0.2f).SetEase(nb::Ease::Linear);
  };
  for (size_t i = 0; i < QuestionText.size(); ++i) {
    grow(QuestionText[i].get());
    if (i < AnswerText.size()) grow(AnswerText[i].get());
  }
  // Well beyond the 0.2 seconds that the rows take to grow.
  co_await nb::WaitSeconds(1.0);
  ButtonPressEnable = true;
}

void LearnBoard::SettleRows() {
  nb::TweenEngine& tweens = runtime().tweens;
  for (const auto* list : {&QuestionText, &AnswerText})
    for (const auto& t : *list)
      if (t) {
        // The tween goes first; one left running would set the scale again after the next line.
        tweens.Cancel(t->gameObject());
        t->gameObject().transform.localScale = {1, 1, 1};
      }
}

}  // namespace drills
