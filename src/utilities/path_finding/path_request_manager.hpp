// Serves path requests strictly one at a time, in the order they came: a request waits in the
// queue until the one before it has had its callback.
#pragma once
#include <deque>

#include "platform/core/object.hpp"
#include "utilities/path_finding/path_request.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

class PathFinding;

class PathRequestManager : public nb::Component {
 public:
  static inline nb::Ref<PathRequestManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void RequestPath(nb::Vec3 PathStart, nb::Vec3 PathEnd, PathCallback CallBack);
  void FinishedProcessingPath(const std::vector<nb::Vec3>& Path, bool Success);

  bool IsProcessingPath() const { return isProcessingPath; }
  std::size_t QueuedCount() const { return PathRequestQueue.size(); }

 private:
  void TryProcessNext();

  std::deque<PathRequest> PathRequestQueue;
  PathRequest CurrentPathRequest;
  nb::Ref<PathFinding> pathfinding;
  bool isProcessingPath = false;
  bool awokeOnce = false;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
