/*
 * Answers overlap queries by gathering the scene's colliders on the masked layers afresh for each
 * call, then asking each collider to test itself. The yes-or-no queries stop at the first hit.
 */
#include "platform/world/physics.hpp"

namespace nb {

namespace {
template <class C>
std::vector<C*> CollidersIn(const Scene& scene, LayerMask mask) {
  // These pointers do not own the colliders, so results must not outlive them. A mask of 0 selects
  // nothing.
  std::vector<C*> all, onLayers;
  scene.Root().GetComponentsInChildren<C>(all, false);
  for (C* c : all)
    if (mask.Contains(c->layer)) onLayers.push_back(c);
  return onLayers;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Scene& scene, Vec2 point, float radius, LayerMask mask) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : CollidersIn<Collider2D>(scene, mask))
    if (c->OverlapsCircle(point, radius)) hits.push_back(c);
  return hits;
}

bool Physics2D::OverlapCircle(const Scene& scene, Vec2 point, float radius, LayerMask mask) {
  for (Collider2D* c : CollidersIn<Collider2D>(scene, mask))
    if (c->OverlapsCircle(point, radius)) return true;
  return false;
}

bool Physics::CheckSphere(const Scene& scene, Vec3 position, float radius, LayerMask mask) {
  for (Collider* c : CollidersIn<Collider>(scene, mask))
    if (c->OverlapsSphere(position, radius)) return true;
  return false;
}

}  // namespace nb
