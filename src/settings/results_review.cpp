/*
 * Spreads the handed-over lines across a fixed set of rows, and starts the practice game that came
 * with them.
 */
#include "settings/results_review.hpp"

#include "platform/runtime/runtime.hpp"

void ResultsReview::OnEnable() {
  const bool handed = handed_.has_value();
  const bool missed = handed && !handed_->empty();
  for (size_t i = 0; i < MissedRows.size(); ++i)
    if (nb::GameObject* row = MissedRows[i].get()) {
      // Testing `missed` first keeps an absent handover from being dereferenced; with 3 lines,
      // rows 0 to 2 show and 3 to 9 are hidden.
      const bool used = missed && i < handed_->size();
      if (auto* line = row->GetComponentInChildren<nb::Text>(true)) line->text = used ? (*handed_)[i] : std::string();
      row->SetActive(used);
    }
  if (MissedList) MissedList->SetActive(missed);
  if (NothingMissed) NothingMissed->SetActive(handed && !missed);
  if (PractiseBtn) PractiseBtn->SetActive(missed);
  if (PractiseShadow) PractiseShadow->SetActive(missed);
  runtime().ForceRedraw();
}

void ResultsReview::PractiseThese() {
  // Calling an empty std::function would throw.
  if (!handed_ || handed_->empty() || !practise_) return;
  // The game it starts hides this panel, which forgets what was handed: run a copy.
  const std::function<void()> practise = practise_;
  practise();
}
