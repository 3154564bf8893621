// Colliders on layers. A LayerMask selects layers by bit (layer n = bit n, 0..31).
// 2D colliders live in their object's x/y frame and take pointer presses: the runtime's hit test
// asks HitsLocalPoint with the pointer in that frame. 3D colliders are axis-aligned in x/y/z and
// only answer overlap queries.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/core/object.hpp"

namespace nb {

struct LayerMask {
  std::uint32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  static LayerMask GetMask(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers)
      if (l >= 0 && l < 32) m.value |= 1u << l;
    return m;
  }
  static LayerMask Everything() { return {0xffffffffu}; }
};

class Collider2D : public Component {
 public:
  int layer = 0;
  Vec2 offset{0, 0};  // centre in the object's frame
  bool IsRaycastTarget() const override { return true; }
  bool HitsLocalPoint(Vec2 local, Vec2 /*size*/) const override { return ContainsLocal(local); }
  // The shape against a circle given in world units.
  bool OverlapsCircle(Vec2 centre, float radius) const;
  bool ContainsLocal(Vec2 local) const { return ClosestLocalPoint(local) == local; }
  // The point of the shape nearest to `local` (itself when inside), in the object's frame.
  virtual Vec2 ClosestLocalPoint(Vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  Vec2 ClosestLocalPoint(Vec2 local) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Vec2 ClosestLocalPoint(Vec2 local) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

class Collider : public Component {
 public:
  int layer = 0;
  Vec3 center{0, 0, 0};
  virtual bool OverlapsSphere(Vec3 worldCentre, float radius) const = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  bool OverlapsSphere(Vec3 worldCentre, float radius) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  bool OverlapsSphere(Vec3 worldCentre, float radius) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
};

}  // namespace nb
