/*
 * Maps clamped time to progress along the chosen curve, with the Back and Elastic curves leaving
 * 0..1 on the way.
 */
#include "platform/base/easing.hpp"

#include <algorithm>
#include <cmath>

namespace nb {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutBack: {
      const float s = 1.70158f, u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InBack: {
      const float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutElastic:
      // Without this the formula would end near 1.0005 instead of exactly 1.
      if (t == 0 || t == 1) return t;
      return std::pow(2.f, -10 * t) * std::sin((t - 0.075f) * (2 * 3.14159265f) / 0.3f) + 1;
    case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
  }
  return t;
}

}  // namespace nb
