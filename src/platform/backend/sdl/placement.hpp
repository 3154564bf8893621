// Where a draw command lands on screen: its centre, size in pixels, rotation and mirror, read off
// the command's affine map. Shapes and texts share this so both turn and flip the same way.
#pragma once
#include <cmath>

#include "platform/base/draw_list.hpp"

namespace nb::sdl {

struct Placement {
  Vec2 center;            // screen pixels
  float scaleX = 1;       // pixels per local unit along the rect's x axis
  float scaleY = 1;       // ... and y axis
  float angle = 0;        // degrees, clockwise on screen
  bool mirrored = false;  // the map flips (negative determinant): draw flipped vertically

  Vec2 PixelSize(Vec2 size) const { return {size.x * scaleX, size.y * scaleY}; }
  // A map gone bad (NaN or infinity from a division by zero upstream) draws nothing.
  bool Finite() const {
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(scaleX) && std::isfinite(scaleY) &&
           std::isfinite(angle);
  }
  // Near-zero turns draw on the fast axis-aligned path.
  bool Upright() const { return !mirrored && std::fabs(angle) < 0.01f; }
  // Clockwise quarter turns (0-3) when the map turns by a whole number of them without a
  // mirror, else -1. A player's half of the screen upside down is two: it draws upright-fast.
  int QuarterTurns() const {
    if (mirrored) return -1;
    const float q = std::round(angle / 90.f);
    if (std::fabs(angle - q * 90.f) >= 0.01f) return -1;
    return ((int(q) % 4) + 4) % 4;
  }
  // Local point (units of the rect, top-left origin) to screen pixels.
  static Placement Of(const DrawCmd& cmd) {
    Placement p;
    p.center = cmd.xf.Apply(cmd.size * 0.5f);
    p.scaleX = cmd.xf.ScaleX();
    p.scaleY = cmd.xf.ScaleY();
    p.angle = cmd.xf.AngleDegrees();
    p.mirrored = cmd.xf.a * cmd.xf.d - cmd.xf.b * cmd.xf.c < 0;
    return p;
  }
};

}  // namespace nb::sdl
