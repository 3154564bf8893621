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

void PressEffect::BtnPressEffect() {
  nb::GameObject& go = gameObject();
  nb::TweenEngine& tweens = runtime().tweens;
  const float z = go.transform.localScale.z;
  tweens.Scale(go, {kShrink, kShrink, z}, kSeconds)
      .SetEase(nb::Ease::Linear)
      .OnComplete([&tweens, target = nb::Ref<nb::GameObject>(&go), z] {
        if (target) tweens.Scale(*target, {1, 1, z}, kSeconds);
      });
}
