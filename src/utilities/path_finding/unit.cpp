/*
 * Walks an object along way-points obtained from the request queue. FindPath queues a request, the
 * answer arrives in OnPathFound, and a successful one starts a coroutine that moves the transform
 * a little each frame. The path, the index of the current way-point and the following flag are
 * shared with Draw, which shows only what is left to walk.
 */
#include "utilities/path_finding/unit.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/world/world_transform.hpp"
#include "utilities/path_finding/path_request_manager.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

nb::Vec3 MoveTowards(nb::Vec3 from, nb::Vec3 to, float maxDistance) {
  const nb::Vec3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Handing back `to` itself, not a computed point, is what lets FollowPath test arrival with ==.
  // Otherwise the offset is scaled: 10 units away with maxDistance 0.5 moves by 0.05 of it.
  if (length <= maxDistance || length == 0) return to;
  return from + d * (maxDistance / length);
}

void Unit::FindPath() {
  if (!PathRequestManager::Instance) return;
  nb::Ref<Unit> self(this);  // the unit may be gone before the answer comes
  PathRequestManager::Instance->RequestPath(gameObject().transform.localPosition, TargetPosition,
                                            [self](const std::vector<nb::Vec3>& wayPoints, bool ok) {
                                              if (Unit* unit = self.get()) unit->OnPathFound(wayPoints, ok);
                                            });
}

void Unit::OnPathFound(const std::vector<nb::Vec3>& newPath, bool pathSuccessful) {
  if (!pathSuccessful) return;
  // The old walk must end before path is replaced, because FollowPath indexes it anew at each
  // way-point. A failed answer returns earlier, so a walk under way carries on.
  StopFollowingPath();
  path = newPath;
  targetIndex = 0;
  // A path of no way-points (start and target side by side) leaves nothing to walk.
  if (path.empty() || !gameObject().activeInHierarchy()) return;
  following = true;
  StartCoroutine(FollowPath(), "FollowPath");
}

void Unit::StopFollowingPath() {
  StopCoroutine("FollowPath");
  following = false;
}

nb::Task Unit::FollowPath() {
  nb::Vec3 currentWayPoint = path[0];
  targetIndex = 0;
  for (;;) {
    nb::Vec3& position = gameObject().transform.localPosition;
    if (position == currentWayPoint) {
      ++targetIndex;
      if (targetIndex >= int(path.size())) break;
      currentWayPoint = path[std::size_t(targetIndex)];
    }
    position = MoveTowards(position, currentWayPoint, Speed * float(runtime().time.deltaTime));
    co_await nb::NextFrame();
  }
  following = false;
}

namespace {
// A line as a quad of two triangles appended to a mesh command (pixels).
void AppendLine(nb::DrawCmd& mesh, nb::Vec2 a, nb::Vec2 b, float width, nb::Color color) {
  const nb::Vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length == 0) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 2, n is (0, 1)
  // and the corners lie at y = 1 and y = -1.
  const nb::Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
  const int base = int(mesh.vertices.size());
  for (nb::Vec2 p : {a + n, b + n, b - n, a - n}) mesh.vertices.push_back({p, color});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}
}  // namespace

void Unit::Draw(nb::DrawContext& ctx) const {
  if (!ShowPath || !ctx.world() || !following || targetIndex >= int(path.size())) return;
  nb::Affine2D toLocal;
  if (!nb::LocalToWorld(gameObject()).Invert(toLocal)) return;
  // Way-points are in world space, so the object's own transform is cancelled before ctx.xf() is
  // applied.
  const nb::Affine2D worldToPixels = ctx.xf() * toLocal;
  auto px = [&](nb::Vec3 p) { return worldToPixels.Apply({p.x, p.y}); };
  const float width = std::fabs(worldToPixels.d) * PathWidth;
  nb::DrawCmd& mesh = ctx.Add(nb::DrawCmd::Kind::Mesh);
  mesh.xf = nb::Affine2D{};
  mesh.size = {0, 0};
  const nb::Color c = ctx.Fade(PathColor);
  mesh.color = c;
  AppendLine(mesh, px(nb::WorldPosition(gameObject())), px(path[std::size_t(targetIndex)]), width, c);
  for (std::size_t i = std::size_t(targetIndex) + 1; i < path.size(); ++i)
    AppendLine(mesh, px(path[i - 1]), px(path[i]), width, c);
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
