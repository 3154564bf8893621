// Pans an orthographic camera with W A S D or by holding the pointer in the screen border, zooms
// with the wheel (forward zooms in), and keeps the visible rectangle inside the extents.
// Ranges are (min, max) pairs held in a Vec2 as (x = min, y = max).
#pragma once
#include "platform/core/object.hpp"
#include "platform/world/camera.hpp"

namespace Pelinor::Utilities::WireFrame {

class CameraPanZoomEdge : public nb::ComponentT<CameraPanZoomEdge> {
 public:
  float PanSpeed = 10;       // world units per second
  float ScreenPadding = 10;  // pixels of border that pan
  float ScrollSpeed = 1;
  nb::Vec2 MinMaxX{-10, 10};  // camera x
  nb::Vec2 MinMaxY{1, 10};    // orthographic size
  nb::Vec2 MinMaxZ{-10, 10};  // camera y (the level's vertical)
  nb::Vec2 MinMaxExtentsX{-20, 20};
  nb::Vec2 MinMaxExtentsY{-20, 20};
  float defaultCameraSize = 5;  // kept for scenes that set it; nothing reads it
  bool ShouldMove = true;

  nb::Ref<nb::OrthographicCamera> camera;
  float leftExtent = 0, rightExtent = 0, topExtent = 0, bottomExtent = 0;

  void Awake() override;
  void Update() override;
  bool IsAnimating() const override { return moving; }

  // Clamp to [lo, hi]; a range that crossed (bounds narrower than the view) keeps the centre.
  static float ClampRange(float v, float lo, float hi) {
    if (lo > hi) return (lo + hi) / 2;
    return v < lo ? lo : (v > hi ? hi : v);
  }

 private:
  bool moving = false;
  // A touch screen has no hovering pointer: until the pointer is seen to move, its position is
  // a stale corner and must not pan.
  bool pointerSeen = false;
  bool firstUpdate = true;
  nb::Vec2 firstPointer;
};

}  // namespace Pelinor::Utilities::WireFrame
