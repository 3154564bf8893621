#include "utilities/path_finding/path_request_manager.hpp"

#include "platform/runtime/runtime.hpp"
#include "utilities/path_finding/path_finding.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

void PathRequestManager::Awake() {
  Instance = this;
  pathfinding = gameObject().GetComponent<PathFinding>();
}

void PathRequestManager::OnEnable() {
  // Requests that came while the object was hidden are served once it is back.
  if (awokeOnce) TryProcessNext();
  awokeOnce = true;
}

void PathRequestManager::RequestPath(nb::Vec3 PathStart, nb::Vec3 PathEnd, PathCallback CallBack) {
  PathRequestQueue.push_back(PathRequest{PathStart, PathEnd, std::move(CallBack)});
  TryProcessNext();
}

void PathRequestManager::TryProcessNext() {
  if (!isProcessingPath && !PathRequestQueue.empty()) {
    if (!pathfinding || !gameObject().activeInHierarchy()) return;  // waits until shown again
    CurrentPathRequest = std::move(PathRequestQueue.front());
    PathRequestQueue.pop_front();
    isProcessingPath = true;
    pathfinding->StartFindPath(CurrentPathRequest.PathStart, CurrentPathRequest.PathEnd);
  } else if (PathRequestQueue.empty()) {
    runtime().log.Info("PathRequestQueue.Count = 0");
  }
}

void PathRequestManager::FinishedProcessingPath(const std::vector<nb::Vec3>& Path, bool Success) {
  // Moved out first: a callback that asks for a new path only queues it (this one is still
  // being processed), and it is served right after.
  PathCallback callback = std::move(CurrentPathRequest.Callback);
  if (callback) callback(Path, Success);
  isProcessingPath = false;
  TryProcessNext();
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
