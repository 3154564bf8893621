// One queued path request: from where, to where, and who hears the answer.
#pragma once
#include <functional>
#include <vector>

#include "platform/base/math.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

using PathCallback = std::function<void(const std::vector<nb::Vec3>& wayPoints, bool success)>;

struct PathRequest {
  nb::Vec3 PathStart;
  nb::Vec3 PathEnd;
  PathCallback Callback;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
