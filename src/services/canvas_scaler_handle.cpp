#include "services/canvas_scaler_handle.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/ui/canvas.hpp"

float CanvasScalerHandle::GetScale(int width, int height, nb::Vec2 ref, float matchWeight) {
  return std::pow(float(width) / ref.x, 1.0f - matchWeight) * std::pow(float(height) / ref.y, matchWeight);
}

void CanvasScalerHandle::Start() {
  // The screen the scene was laid out for is the stage: in a landscape window the portrait
  // stage, not the whole window.
  const nb::Vec2i screen = runtime().CurrentStage().size;
  height = screen.y;
  width = screen.x;
  // Height over the reference width and width over the reference height, as the scene's
  // numbers were chosen for.
  scaler = std::pow(float(height) / float(resWidht), float(1 - match)) *
           std::pow(float(width) / float(resHeight), float(match));
  runtime().log.Debug(nb::Str("canvas scale ", scaler));
  if (runtime().device.platform == "Android") return;
  if (devider == 0) {  // a scene without a divisor: leave the scaler's own rule alone
    runtime().log.Warning("CanvasScalerHandle: devider is 0, scale not applied");
    return;
  }
  if (auto* s = gameObject().GetComponent<nb::CanvasScaler>()) {
    s->scaleFactor = scaler / devider;
    s->constantScale = true;
  }
}
