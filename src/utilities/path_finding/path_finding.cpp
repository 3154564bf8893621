#include "utilities/path_finding/path_finding.hpp"

#include <chrono>

#include "platform/runtime/runtime.hpp"
#include "utilities/path_finding/path_request_manager.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

void PathFinding::Awake() {
  RequestManager = gameObject().GetComponent<PathRequestManager>();
  grid = gameObject().GetComponent<Grid>();
}

void PathFinding::StartFindPath(nb::Vec3 StartPos, nb::Vec3 TargetPos) {
  StartCoroutine(FindPath(StartPos, TargetPos), "FindPath");
}

Node* PathFinding::FindNearestNode(Node& endNode) {
  return grid ? PathSearch::FindNearestNode(grid->_Grid(), endNode) : nullptr;
}

nb::Task PathFinding::FindPath(nb::Vec3 startPos, nb::Vec3 targetPos) {
  searching = true;
  const auto started = std::chrono::steady_clock::now();
  std::vector<nb::Vec3> wayPoints;
  bool success = false;
  Node* startNode = grid ? grid->GetNodeFromWorldPosition(startPos) : nullptr;
  Node* targetNode = grid ? grid->GetNodeFromWorldPosition(targetPos) : nullptr;
  if (targetNode && !targetNode->Walkable) {
    runtime().log.Error("End Node NOT Walkable");
    targetNode = FindNearestNode(*targetNode);
  }
  if (startNode && targetNode && startNode->Walkable && targetNode->Walkable) {
    success = search.FindPath(grid->_Grid(), *startNode, *targetNode);
    if (success) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      runtime().log.Info(nb::Str("Path found in = ", ms, " ms"));
    }
  }
  co_await nb::NextFrame();
  // A finished search's parent links stay put until the next search, which cannot start before
  // this report: the queue serves one request at a time.
  if (success) wayPoints = PathSearch::WayPoints(*startNode, *targetNode, &grid->Path, &runtime().log);
  searching = false;
  if (RequestManager) RequestManager->FinishedProcessingPath(wayPoints, success);
}

void PathFinding::OnDisable() {
  // Hiding the object ends the running search; tell the queue it failed, or it would wait for a
  // report that never comes.
  if (!searching) return;
  searching = false;
  if (RequestManager) RequestManager->FinishedProcessingPath({}, false);
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
