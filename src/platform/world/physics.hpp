// Overlap queries over the active colliders of a scene, filtered by a layer mask.
#pragma once
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/world/collider.hpp"

namespace nb {

namespace Physics2D {
// True when a circle (world units) touches an active, enabled 2D collider on a layer of `mask`.
bool OverlapCircle(const Scene& scene, Vec2 point, float radius, LayerMask mask);
std::vector<Collider2D*> OverlapCircleAll(const Scene& scene, Vec2 point, float radius, LayerMask mask);
}  // namespace Physics2D

namespace Physics {
// True when a sphere touches an active, enabled 3D collider on a layer of `mask`.
bool CheckSphere(const Scene& scene, Vec3 position, float radius, LayerMask mask);
}  // namespace Physics

}  // namespace nb
