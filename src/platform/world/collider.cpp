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
  const Vec2 local = toLocal.Apply(centre);
  const Vec2 nearest = ClosestLocalPoint(local);
  if (nearest == local) return true;  // the centre is inside
  // Measured in world units, so scaled shapes count at their drawn size. Shapes that only
  // touch do not overlap, so a grid cell beside a wall stays free.
  const Vec2 d = toWorld.Apply(nearest) - centre;
  return Length(d.x, d.y) < radius;
}

Vec2 BoxCollider2D::ClosestLocalPoint(Vec2 local) const {
  return {Clamp(local.x, offset.x - size.x / 2, offset.x + size.x / 2),
          Clamp(local.y, offset.y - size.y / 2, offset.y + size.y / 2)};
}

Vec2 CircleCollider2D::ClosestLocalPoint(Vec2 local) const {
  const Vec2 d = local - offset;
  const float length = Length(d.x, d.y);
  if (length <= radius) return local;
  return offset + d * (radius / length);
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
