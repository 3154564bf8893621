// Nested data for showing in a scene editor; no behaviour.
#pragma once
#include <vector>

#include "platform/base/math.hpp"
#include "platform/core/object.hpp"

struct ColorPoint {
  struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
  };
  ColorF color;
  nb::Vec3 position;
};

class ColorPointTester : public nb::ComponentT<ColorPointTester> {
 public:
  ColorPoint point;
  std::vector<ColorPoint> points;
  nb::Vec3 vector;
  std::vector<nb::Vec3> vectors;
};
