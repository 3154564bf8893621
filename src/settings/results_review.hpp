// The teaching half of a results panel: the facts the child missed in the game just ended, with
// their right answers, and the "Practise these" button. The ending game hands over the lines and
// what "Practise these" plays just before it shows the panel, as it writes the result keys. A
// showing that was handed nothing shows neither list nor message, and every hiding forgets what
// was handed, so no showing can repeat an older game's list or practise it.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class ResultsReview : public nb::Component {
 public:
  static constexpr size_t kMostLines = 10;

  nb::Ref<nb::GameObject> MissedList;                          // the heading and the rows
  std::array<nb::Ref<nb::GameObject>, kMostLines> MissedRows;  // each a pill with its line as a text below it
  nb::Ref<nb::GameObject> NothingMissed;                       // shown when the game had no missed fact
  nb::Ref<nb::GameObject> PractiseBtn;                         // the child "Practise"; shown only with missed facts
  nb::Ref<nb::GameObject> PractiseShadow;                      // its shadow, a sibling beneath it

  // The lines of the game about to be shown, such as "7 x 8 = 56" (at most kMostLines are
  // shown), and the game of those facts that "Practise these" starts.
  void HandOver(std::vector<std::string> missed, std::function<void()> practise) {
    handed_ = std::move(missed);
    practise_ = std::move(practise);
  }
  // The "Practise these" button.
  void PractiseThese();

  void OnEnable() override;
  void OnDisable() override {
    handed_.reset();
    practise_ = nullptr;
  }

 private:
  std::optional<std::vector<std::string>> handed_;
  std::function<void()> practise_;
};
