/*
 * Plays a press as two chained scale tweens, started either by a component's own listener or by
 * one bound in the scene.
 */
#include "kit/press_effect.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

void PressEffect::Start() {
  auto* button = gameObject().GetComponent<nb::Button>();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self = nb::Ref<PressEffect>(this)] {
    if (self) self->BtnPressEffect();
  });
}

void PressEffect::BtnPressEffect() { kit::PlayPress(gameObject()); }

namespace kit {

void BindPress(nb::GameObject& button) {
  if (auto* b = button.GetComponent<nb::Button>())
    b->onClick.AddSceneListener([target = nb::Ref<nb::GameObject>(&button)] {
      if (target) PlayPress(*target);
    });
}

void PlayPress(nb::GameObject& go) {
  nb::TweenEngine& tweens = go.runtime().tweens;
  const float z = go.transform.localScale.z;
  tweens.Scale(go, {PressEffect::kShrink, PressEffect::kShrink, z}, PressEffect::kSeconds)
      .SetEase(nb::Ease::Linear)
      .OnComplete([&tweens, target = nb::Ref<nb::GameObject>(&go), z] {
        // The object may be gone by the time the shrink ends, so the reference is tested first. x
        // and y return to 1 whatever they were before the press; only z is carried over.
        if (target) tweens.Scale(*target, {1, 1, z}, PressEffect::kSeconds);
      });
}

}  // namespace kit
