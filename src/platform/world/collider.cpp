#include "platform/world/collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/world/world_transform.hpp"

namespace nb {

namespace {
float Length(float x, float y) { return std::sqrt(x * x + y * y); }
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
// World scale of an object along x/y and z (z: product of the chain's localScale.z).
Vec3 WorldScale(const GameObject& o) {
  const Affine2D m = LocalToWorld(o);
  float z = 1;
  for (const GameObject* p = &o; p && p->Parent(); p = p->Parent()) z *= p->transform.localScale.z;
  return {m.ScaleX(), m.ScaleY(), z};
}
}  // namespace

bool Collider2D::OverlapsCircle(Vec2 centre, float radius) const {
  if (!gameObject().activeInHierarchy() || !enabled) return false;
  const Affine2D toWorld = LocalToWorld(gameObject());
  Affine2D toLocal;
  if (!toWorld.Invert(toLocal)) return false;
  // Measured in local units, the radius shrinks by the object's smaller world scale; exact for
  // uniform scale, a close bound otherwise.
  const float scale = std::min(toWorld.ScaleX(), toWorld.ScaleY());
  // Shapes that only touch do not overlap, so a grid cell beside a wall stays free.
  const float d = LocalDistance(toLocal.Apply(centre));
  return d <= 0 || d * scale < radius;
}

float BoxCollider2D::LocalDistance(Vec2 local) const {
  const float dx = std::max(std::fabs(local.x - offset.x) - size.x / 2, 0.f);
  const float dy = std::max(std::fabs(local.y - offset.y) - size.y / 2, 0.f);
  return Length(dx, dy);
}

float CircleCollider2D::LocalDistance(Vec2 local) const {
  return std::max(Length(local.x - offset.x, local.y - offset.y) - radius, 0.f);
}

bool BoxCollider::OverlapsSphere(Vec3 c, float radius) const {
  if (!gameObject().activeInHierarchy() || !enabled) return false;
  const Vec3 p = WorldPosition(gameObject()) + center;
  const Vec3 s = WorldScale(gameObject());
  const Vec3 half{size.x * s.x / 2, size.y * s.y / 2, size.z * s.z / 2};
  const float dx = c.x - Clamp(c.x, p.x - half.x, p.x + half.x);
  const float dy = c.y - Clamp(c.y, p.y - half.y, p.y + half.y);
  const float dz = c.z - Clamp(c.z, p.z - half.z, p.z + half.z);
  const float d2 = dx * dx + dy * dy + dz * dz;
  return d2 <= 0 || d2 < radius * radius;
}

bool SphereCollider::OverlapsSphere(Vec3 c, float r) const {
  if (!gameObject().activeInHierarchy() || !enabled) return false;
  const Vec3 p = WorldPosition(gameObject()) + center;
  const Vec3 s = WorldScale(gameObject());
  const float reach = r + radius * std::max(s.x, std::max(s.y, s.z));
  const Vec3 d = c - p;
  return d.x * d.x + d.y * d.y + d.z * d.z < reach * reach;
}

}  // namespace nb
