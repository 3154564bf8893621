#include "platform/world/camera.hpp"

namespace nb {

// The camera fills the stage, as the canvases do, not the whole window.
Vec2i OrthographicCamera::ScreenSize() const { return runtime().CurrentStage().size; }

Affine2D OrthographicCamera::StageToWindow() const {
  const Vec2i o = runtime().CurrentStage().origin;
  return Affine2D::Translate(float(o.x), float(o.y)) * WorldToScreen(ScreenSize());
}

float OrthographicCamera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  const Vec2i s = ScreenSize();
  return s.y > 0 ? float(s.x) / float(s.y) : 1.f;
}

Affine2D OrthographicCamera::WorldToScreen(Vec2i screen) const {
  const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  const float ppu = float(screen.y) / (2 * size);  // pixels per world unit
  const Vec3 eye = gameObject().transform.localPosition;
  // World y is up and screen y is down, so the vertical scale flips.
  return {ppu, 0, 0, -ppu, float(screen.x) / 2 - eye.x * ppu, float(screen.y) / 2 + eye.y * ppu};
}

Vec2 OrthographicCamera::WorldToScreenPoint(Vec2 world) const { return StageToWindow().Apply(world); }

Vec2 OrthographicCamera::ScreenToWorldPoint(Vec2 pixels) const {
  Affine2D inv;
  StageToWindow().Invert(inv);
  return inv.Apply(pixels);
}

}  // namespace nb
