// The grid component: lays cells over the level around its object and marks each one blocked
// when a circle (2D level) or sphere (3D level) of NodeRadius at its centre touches a collider
// on UnwalkableLayer. The cells live in a NodeGrid (read through _Grid()).
//
// With ShowHelperGizmos the grid draws itself in world space: every cell (walkable, blocked, on
// Path) or, with OnlyDrawPath, only the path; cells listed in Target on top. Every drawing logs
// "x = column , row" for each Target cell, and the path-only view logs "Path count = n" first.
#pragma once
#include <vector>

#include "platform/core/object.hpp"
#include "platform/world/collider.hpp"
#include "utilities/path_finding/node_grid.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

struct GridGizmoColors {
  nb::Color walkable = nb::Colors::White;
  nb::Color blocked{255, 0, 0, 255};
  nb::Color path = nb::Colors::Black;
  nb::Color target{255, 0, 0, 255};
  nb::Color outline = nb::Colors::Black;
};

class Grid : public nb::Component {
 public:
  bool ShowHelperGizmos = false;
  bool OnlyDrawPath = false;
  AStarPathfinding::Mode Mode = AStarPathfinding::Mode::TwoDimensional;
  bool AllowDiagonalMovement = true;
  nb::LayerMask UnwalkableLayer;
  nb::Vec2 GridWorldSize{10, 10};
  float NodeRadius = 0.5f;
  float GapBetweenNodes = 0;  // kept for scenes that set it; the layout does not use it
  std::vector<Node*> Path;    // the last path found
  std::vector<Node*> Target;  // cells to highlight
  GridGizmoColors GizmoColors;

  void Awake() override;
  void CreateGrid();

  // The cells, with AllowDiagonalMovement as it stands now: the flag is read where the cells are
  // walked, so a change after the grid was built counts for the next walk.
  NodeGrid& _Grid() {
    grid.AllowDiagonalMovement = AllowDiagonalMovement;
    return grid;
  }
  const NodeGrid& _Grid() const { return grid; }
  nb::Vec2i GridSize() const { return gridSize; }
  int MaxSize() const { return gridSize.x * gridSize.y; }
  float NodeDiameter() const { return nodeDiameter; }

  // The cell under a point, reading x and y (2D) or x and z (3D); the grid is taken as centred
  // on the world origin and points outside it clamp to the border cells. Null before the grid
  // has cells.
  Node* GetNodeFromWorldPosition(nb::Vec3 worldPosition);
  std::vector<Node*> GetNeighbours(const Node& node) { return _Grid().GetNeighbours(node); }

  void Draw(nb::DrawContext& ctx) const override;

 private:
  bool IsBlocked(nb::Vec3 centre) const;

  NodeGrid grid;
  float nodeDiameter = 1;
  nb::Vec2i gridSize{0, 0};
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
