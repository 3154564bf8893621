// Holds the results panel's Back button for a moment after it appears: the panel opens under
// the finger that answered the last question, and a child's next quick taps must not leave
// before the result has been seen.
#pragma once
#include <vector>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class ResultsTapGuard : public nb::Component {
 public:
  static constexpr double kSeconds = 0.6;
  std::vector<nb::Ref<nb::Button>> buttons;
  void OnEnable() override;

 private:
  nb::Task Release();
  void SetInteractable(bool on);
};
