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

namespace kit {
// The press animation on any object: to 90 % in 0.15 s (linear), back to 100 % in 0.15 s.
void PlayPress(nb::GameObject& object);
// The press effect bound in the scene, for a button whose code listeners are rebound while it
// is shown (a PressEffect component would clear them on its first frame).
void BindPress(nb::GameObject& button);
}  // namespace kit
