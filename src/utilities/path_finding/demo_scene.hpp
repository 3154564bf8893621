// The path-finding demo: a small walled level under a 9 x 15 grid, and a unit that walks to the
// cell you tap. The grid draws its cells (free, blocked, on the path, the tapped target), the
// unit its route; the walls and the unit are world meshes seen through an orthographic camera.
#pragma once
#include "platform/core/scene.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

void BuildPathfindingDemo(nb::Scene& scene);

// Where things are, for tests and scripts.
struct PathfindingDemoLayout {
  static constexpr int UnwalkableLayer = 8;
  static constexpr float CameraSize = 8;
  static constexpr float GridWidth = 9, GridHeight = 15;
  static constexpr float UnitStartX = -4, UnitStartY = -7;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding

void BuildPathfindingDemo(nb::Scene& scene);
