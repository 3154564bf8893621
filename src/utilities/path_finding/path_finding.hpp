// The search as a timed sequence: the whole A* runs within one frame, the way-points are made
// and reported to the request queue on the next. Lives on the object of its Grid and
// PathRequestManager.
#pragma once
#include <vector>

#include "platform/core/object.hpp"
#include "utilities/path_finding/grid.hpp"
#include "utilities/path_finding/path_search.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

class PathRequestManager;

class PathFinding : public nb::Component {
 public:
  nb::Ref<PathRequestManager> RequestManager;
  nb::Ref<Grid> grid;

  void Awake() override;
  void OnDisable() override;
  void StartFindPath(nb::Vec3 StartPos, nb::Vec3 TargetPos);
  // The first walkable cell around a blocked one, or null when none can be reached.
  Node* FindNearestNode(Node& endNode);
  bool Searching() const { return searching; }

 private:
  nb::Task FindPath(nb::Vec3 startPos, nb::Vec3 targetPos);
  PathSearch search;
  bool searching = false;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
