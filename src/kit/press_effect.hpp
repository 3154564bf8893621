// A button that shrinks to 90 % for a moment and springs back, so a press is felt.
#pragma once
#include "platform/core/object.hpp"

class PressEffect : public nb::Component {
 public:
  static constexpr float kShrink = 0.9f;
  static constexpr float kSeconds = 0.15f;  // each way
  // Takes over the button's code-added listeners (scene-bound ones stay) on the first frame.
  void Start() override;
  void BtnPressEffect();
};
