// A fixed scale for a canvas off the phone: computed once on the first frame from the screen
// size and handed to the canvas's scaler, which keeps it from then on (constantScale). On Android
// the canvas scaler's own screen-size rule is left alone.
#pragma once
#include <cstdint>

#include "platform/base/math.hpp"
#include "platform/core/object.hpp"

class CanvasScalerHandle : public nb::Component {
 public:
  std::int32_t resWidht = 1080;
  std::int32_t resHeight = 1920;
  std::int32_t match = 0;
  float devider = 1;

  void Start() override;
  // (width / ref.x)^(1 - match) x (height / ref.y)^match: the scaler's screen-size rule.
  static float GetScale(int width, int height, nb::Vec2 scalerReferenceResolution, float scalerMatchWidthOrHeight);
  float Scaler() const { return scaler; }

 private:
  float scaler = 1;
  std::int32_t width = 0, height = 0;
};
