#include "utilities/path_finding/path_search.hpp"

#include <algorithm>

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

bool PathSearch::FindPath(NodeGrid& grid, Node& start, Node& target) {
  if (heap_.Capacity() < grid.MaxSize()) heap_ = NodeHeap(grid.MaxSize());
  heap_.Clear();
  closedCount_ = 0;
  const std::uint32_t opened = grid.NextSearchGeneration(), closed = opened + 1;
  // Costs count from this start: a cost left on the start cell by an earlier search would shift
  // every cost of this one (the order, and so the path, would be the same).
  start.GCost = 0;
  start.HCost = NodeGrid::GetDistance(start, target);
  start.parent = nullptr;
  start.searchMark = opened;
  heap_.Add(start);
  while (heap_.Count() > 0) {
    Node& current = *heap_.RemoveFirstItem();
    current.searchMark = closed;
    ++closedCount_;
    if (&current == &target) return true;
    grid.ForEachNeighbourStep(current, [&](Node& neighbour, int stepCost) {
      if (!neighbour.Walkable || neighbour.searchMark == closed) return;
      const int newCost = current.GCost + stepCost;  // GetDistance of two neighbours
      // Opened in this search and not closed means it is in the heap: the same answer as
      // heap_.Contains, without a look into the heap's array.
      const bool open = neighbour.searchMark == opened;
      if (newCost < neighbour.GCost || !open) {
        neighbour.GCost = newCost;
        neighbour.HCost = NodeGrid::GetDistance(neighbour, target);
        neighbour.parent = &current;
        if (!open) {
          neighbour.searchMark = opened;
          heap_.Add(neighbour);
        } else {
          heap_.UpdateItem(neighbour);
        }
      }
    });
  }
  return false;
}

std::vector<Node*> PathSearch::RetracePath(const Node& startNode, Node& endNode) {
  std::vector<Node*> path;
  for (Node* n = &endNode; n && n != &startNode; n = n->parent) path.push_back(n);
  return path;
}

std::vector<nb::Vec3> PathSearch::SimplifyPath(const std::vector<Node*>& path, nb::Log* log) {
  std::vector<nb::Vec3> wayPoints;
  nb::Vec2i previous{0, 0};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const nb::Vec2i direction{path[i - 1]->GridX - path[i]->GridX, path[i - 1]->GridY - path[i]->GridY};
    if (!(direction == previous)) {
      if (log) log->Info("Direction changed");
      wayPoints.push_back(path[i]->WorldPoint);
    }
    previous = direction;
  }
  return wayPoints;
}

std::vector<nb::Vec3> PathSearch::WayPoints(const Node& startNode, Node& endNode, std::vector<Node*>* pathOut,
                                            nb::Log* log) {
  std::vector<Node*> path = RetracePath(startNode, endNode);
  std::vector<nb::Vec3> wayPoints = SimplifyPath(path, log);
  std::reverse(wayPoints.begin(), wayPoints.end());
  if (pathOut) *pathOut = std::move(path);
  return wayPoints;
}

Node* PathSearch::FindNearestNode(NodeGrid& grid, Node& endNode) {
  // Ring by ring as the list grows; each cell is listed once, which keeps the order in which
  // cells are first met (so the same cell wins) and lets the walk end when nothing is left.
  std::vector<Node*> list;
  std::vector<bool> listed(std::size_t(grid.MaxSize()), false);
  auto listOnce = [&](Node& n) {
    const std::size_t i = std::size_t(n.GridX) * std::size_t(grid.Height()) + std::size_t(n.GridY);
    if (!listed[i]) {
      listed[i] = true;
      list.push_back(&n);
    }
  };
  listOnce(endNode);
  list.clear();
  grid.ForEachNeighbour(endNode, listOnce);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Node& n = *list[i];
    if (n.Walkable) return &n;
    grid.ForEachNeighbour(n, listOnce);
  }
  return nullptr;
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
