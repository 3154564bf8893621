// The A* search over a NodeGrid, with the retrace, way-point simplification and nearest walkable
// cell it needs. One PathSearch keeps its heap between searches; a search allocates nothing.
//
// The closed set is a generation stamp on each cell and "in the open set" is the heap's own
// Contains, so cells need no reset between searches (costs left from an earlier search are
// overwritten before they are read).
#pragma once
#include <vector>

#include "platform/base/log.hpp"
#include "utilities/data_structures/heap.hpp"
#include "utilities/path_finding/node_grid.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

class PathSearch {
 public:
  // True when `target` was reached; its parent chain then leads back to `start`.
  bool FindPath(NodeGrid& grid, Node& start, Node& target);

  // Cells from the target back to (not including) the start, target first.
  static std::vector<Node*> RetracePath(const Node& startNode, Node& endNode);
  // Way-points where the direction changes, target end first (the target cell itself never is
  // one). `log` (may be null) gets "Direction changed" for each.
  static std::vector<nb::Vec3> SimplifyPath(const std::vector<Node*>& path, nb::Log* log);
  // Retrace, simplify and reverse: way-points from near the start towards the target.
  static std::vector<nb::Vec3> WayPoints(const Node& startNode, Node& endNode, std::vector<Node*>* pathOut,
                                         nb::Log* log);

  // The first walkable cell met spreading out ring by ring around a blocked cell; null when no
  // walkable cell is reachable that way (then there is no path).
  static Node* FindNearestNode(NodeGrid& grid, Node& endNode);

  int CellsClosed() const { return closedCount_; }

 private:
  using NodeHeap = DataStructures::Heap<Node>;
  NodeHeap heap_{0};
  int closedCount_ = 0;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
