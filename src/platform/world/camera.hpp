// An orthographic camera looking down the world's z axis from its object's localPosition.
// orthographicSize is half the visible height in world units; the visible half-width is
// size x aspect. While enabled it is the runtime's WorldView, so world objects draw and take
// pointer presses through it.
#pragma once
#include "platform/core/object.hpp"
#include "platform/runtime/runtime.hpp"

namespace nb {

class OrthographicCamera : public Component, public WorldView {
 public:
  float orthographicSize = 5;
  float aspectOverride = 0;  // > 0: fixed aspect; otherwise the screen's width / height

  float aspect() const;
  Vec2i ScreenSize() const;                             // the stage's size in pixels
  Affine2D WorldToScreen(Vec2i screen) const override;  // world to stage pixels
  Vec2 WorldToScreenPoint(Vec2 world) const;            // world to window pixels
  Vec2 ScreenToWorldPoint(Vec2 pixels) const;           // window pixels to world

  void OnEnable() override { runtime().SetWorldView(this); }
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  Affine2D StageToWindow() const;  // world to window pixels through the stage
  void Release() {
    if (runtime().worldView() == this) runtime().SetWorldView(nullptr);
  }
};

}  // namespace nb
