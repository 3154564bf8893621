// A walker: asks the request queue for a path to TargetPosition and walks the way-points at
// Speed world units per second, one frame at a time. Its position is its transform's
// localPosition (a unit sits at the top of the scene, like the grid).
//
// With ShowPath it draws the rest of its route in world space: a line from itself to the
// current way-point and on through the following ones.
#pragma once
#include <vector>

#include "platform/core/object.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

class Unit : public nb::Component {
 public:
  nb::Vec3 TargetPosition;
  float Speed = 5;
  bool ShowPath = false;
  nb::Color PathColor{255, 0, 0, 255};
  float PathWidth = 0.08f;  // world units

  void FindPath();
  void OnPathFound(const std::vector<nb::Vec3>& newPath, bool pathSuccessful);
  void StopFollowingPath();

  const std::vector<nb::Vec3>& WayPoints() const { return path; }
  int TargetIndex() const { return targetIndex; }
  bool Following() const { return following; }
  bool IsAnimating() const override { return following; }
  void Draw(nb::DrawContext& ctx) const override;

 private:
  nb::Task FollowPath();
  std::vector<nb::Vec3> path;
  int targetIndex = 0;
  bool following = false;
};

// Moves `from` towards `to` by at most `maxDistance`, landing exactly on `to` when it is in reach.
nb::Vec3 MoveTowards(nb::Vec3 from, nb::Vec3 to, float maxDistance);

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
