// Local-to-world maps of world objects, composed parent to child like the runtime's drawing
// (translate by localPosition, rotate, scale by localScale). z is carried separately: world
// objects draw flat, and 3D queries add up localPosition.z along the chain.
#pragma once
#include "platform/base/math.hpp"
#include "platform/core/object.hpp"

namespace nb {

inline Affine2D LocalToParent(const Transform& t) {
  Affine2D m = Affine2D::Translate(t.localPosition.x, t.localPosition.y);
  if (t.rotation != 0) m = m * Affine2D::Rotate(t.rotation);
  return m * Affine2D::Scale(t.localScale.x, t.localScale.y);
}

// From the object's own frame to world units (the scene root's frame).
inline Affine2D LocalToWorld(const GameObject& object) {
  Affine2D m = LocalToParent(object.transform);
  for (const GameObject* p = object.Parent(); p && p->Parent(); p = p->Parent()) m = LocalToParent(p->transform) * m;
  return m;
}

inline Vec3 WorldPosition(const GameObject& object) {
  const Vec2 xy = LocalToWorld(object).Apply({0, 0});
  float z = 0;
  for (const GameObject* o = &object; o && o->Parent(); o = o->Parent()) z += o->transform.localPosition.z;
  return {xy.x, xy.y, z};
}

}  // namespace nb
