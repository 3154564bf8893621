/*
 * Scales x by the cosine of a growing angle, so the width passes through zero and turns negative,
 * mirrored, between 90 and 270 degrees.
 */
#include "utilities/wireframe/rotate.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"

namespace Pelinor::Utilities::WireFrame {

void Rotate::Update() {
  nb::Transform& t = gameObject().transform;
  // Captured once, since later frames overwrite this scale.
  if (!captured) {
    baseWidth = t.localScale.x;
    captured = true;
  }
  constexpr float pi = 3.14159265358979f;
  angle = std::fmod(angle + speed * pi * float(runtime().time.deltaTime), 360.f);
  t.localScale.x = baseWidth * std::cos(angle * pi / 180.f);
}

}  // namespace Pelinor::Utilities::WireFrame
