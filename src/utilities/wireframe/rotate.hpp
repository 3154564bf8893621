// Spins its object about its own up axis: speed x pi degrees per second (about -15.7 with the
// default -5). World objects are flat and seen from the front, so the turn shows as the object's
// width following the cosine of the angle, around the width it had when it first turned.
#pragma once
#include "platform/core/object.hpp"

namespace Pelinor::Utilities::WireFrame {

class Rotate : public nb::ComponentT<Rotate> {
 public:
  float speed = -5;
  float Angle() const { return angle; }  // degrees turned so far
  void Update() override;
  bool IsAnimating() const override { return speed != 0; }

 private:
  float angle = 0;
  float baseWidth = 0;
  bool captured = false;
};

}  // namespace Pelinor::Utilities::WireFrame
