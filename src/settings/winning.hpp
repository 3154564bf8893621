// The results panel of the ten-question games. It learns everything from the three keys the
// ending game writes just before showing it, and reads them afresh at every showing.
#pragma once
#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class Winning : public nb::Component {
 public:
  nb::Ref<nb::Text> RightAnsText;
  nb::Ref<nb::Text> WrongAnsText;
  nb::Ref<nb::Button> RestartBtn;  // the modes reach it as the child "Restart"

  void OnEnable() override { CheckScore(); }
  void CheckScore();
};
