/*
 * Divides a rectangle of the level into cells and marks each one walkable or blocked by a physics
 * overlap test. Awake works out the cell counts and CreateGrid then places and tests the cells, so
 * a collider that moves later goes unnoticed until CreateGrid runs again. GetNodeFromWorldPosition
 * leads from a world point back to a cell. Draw paints the cells, coloured by the Path and Target
 * lists, which hold pointers into the grid and are filled from elsewhere.
 */
#include "utilities/path_finding/grid.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/world/physics.hpp"
#include "platform/world/world_transform.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

void Grid::Awake() {
  nodeDiameter = NodeRadius * 2;
  if (nodeDiameter <= 0) {
    // A cell of no size would make an endless grid; such a grid stays empty.
    runtime().log.Warning("Grid: NodeRadius must be above 0");
    gridSize = {0, 0};
  } else {
    // Rounded to whole cells, so they need not fill the area exactly: width 9 with radius 0.4
    // gives 11.25, hence 11 cells covering 8.8.
    gridSize = {int(std::lround(std::fabs(GridWorldSize.x / nodeDiameter))),
                int(std::lround(std::fabs(GridWorldSize.y / nodeDiameter)))};
  }
  CreateGrid();
}

bool Grid::IsBlocked(nb::Vec3 centre) const {
  const nb::Scene* scene = gameObject().scene();
  // Without a scene there is nothing to collide with, so each cell counts as free.
  if (!scene) return false;
  // The test shape is the sphere or circle that just fits inside the cell, so an obstacle that
  // reaches only into a corner does not block it.
  if (Mode == AStarPathfinding::Mode::ThreeDimensonal)
    return nb::Physics::CheckSphere(*scene, centre, NodeRadius, UnwalkableLayer);
  return nb::Physics2D::OverlapCircle(*scene, {centre.x, centre.y}, NodeRadius, UnwalkableLayer);
}

void Grid::CreateGrid() {
  grid.AllowDiagonalMovement = AllowDiagonalMovement;
  grid.Resize(gridSize.x, gridSize.y);
  // Right is world x; "up" across the grid is world y in a 2D level and world z in a 3D one.
  const bool flat3D = Mode == AStarPathfinding::Mode::ThreeDimensonal;
  const nb::Vec3 right{1, 0, 0}, up = flat3D ? nb::Vec3{0, 0, 1} : nb::Vec3{0, 1, 0};
  // The object sits at the centre of the area. At the origin with a 9 x 15 area this corner is
  // (-4.5, -7.5), and with radius 0.5 cell (0, 0) gets its centre at (-4, -7).
  const nb::Vec3 bottomLeft =
      nb::WorldPosition(gameObject()) - right * (GridWorldSize.x / 2) - up * (GridWorldSize.y / 2);
  for (int x = 0; x < gridSize.x; ++x)
    for (int y = 0; y < gridSize.y; ++y) {
      const nb::Vec3 centre =
          bottomLeft + right * (float(x) * nodeDiameter + NodeRadius) + up * (float(y) * nodeDiameter + NodeRadius);
      grid(x, y) = Node(!IsBlocked(centre), centre, x, y);
    }
  // Both lists point at nodes whose contents were just rebuilt, so old entries would no longer
  // describe a current path or target.
  Path.clear();
  Target.clear();
  runtime().log.Info(nb::Str("Grid size = ", MaxSize()));
}

// Null when the grid has no cells or no extent. The pointer leads into the grid's own storage, so
// don't keep it across a CreateGrid call.
Node* Grid::GetNodeFromWorldPosition(nb::Vec3 worldPosition) {
  if (grid.MaxSize() == 0 || GridWorldSize.x == 0 || GridWorldSize.y == 0) return nullptr;
  const float across = worldPosition.x;
  const float along = Mode == AStarPathfinding::Mode::ThreeDimensonal ? worldPosition.z : worldPosition.y;
  // Clamping sends a point beyond the border to the nearest edge cell instead of an index out of
  // range.
  const float fx = std::clamp((across + GridWorldSize.x / 2) / GridWorldSize.x, 0.f, 1.f);
  const float fy = std::clamp((along + GridWorldSize.y / 2) / GridWorldSize.y, 0.f, 1.f);
  // With width 9 and x = 2, fx is 6.5 / 9 = 0.72; times 8 that is 5.78, which rounds to column 6.
  const int x = int(std::lround(float(grid.Width() - 1) * fx));
  const int y = int(std::lround(float(grid.Height() - 1) * fy));
  return &grid(x, y);
}

namespace {
// An axis-aligned square of `side` around a world point, as a filled rect in pixels.
void Square(nb::DrawList& out, const nb::Affine2D& worldToPixels, nb::Vec3 centre, float side, nb::Color color) {
  // The transform may flip an axis, so either corner can end up with the smaller pixel coordinate;
  // min and fabs below restore a proper origin and a positive size.
  const nb::Vec2 a = worldToPixels.Apply({centre.x - side / 2, centre.y - side / 2});
  const nb::Vec2 b = worldToPixels.Apply({centre.x + side / 2, centre.y + side / 2});
  nb::DrawCmd cmd;
  cmd.kind = nb::DrawCmd::Kind::Shape;
  cmd.shape = nb::ShapeKind::Rect;
  cmd.xf = nb::Affine2D::Translate(std::min(a.x, b.x), std::min(a.y, b.y));
  cmd.size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  cmd.color = color;
  out.cmds.push_back(std::move(cmd));
}
// One flag per cell for the cells of a list, so drawing stays linear in the grid's size.
std::vector<char> Flags(const NodeGrid& grid, const std::vector<Node*>& list) {
  std::vector<char> flags(std::size_t(grid.MaxSize()), 0);
  for (const Node* n : list)
    if (grid.Contains(n->GridX, n->GridY))
      flags[std::size_t(n->GridX) * std::size_t(grid.Height()) + std::size_t(n->GridY)] = 1;
  return flags;
}
}  // namespace

void Grid::Draw(nb::DrawContext& ctx) const {
  if (!ctx.world()) return;
  // Cells carry world points; the context maps this object's frame, so undo that frame first.
  nb::Affine2D toLocal;
  // A frame that cannot be inverted, such as one scaled to zero, draws nothing.
  if (!nb::LocalToWorld(gameObject()).Invert(toLocal)) return;
  const nb::Affine2D worldToPixels = ctx.xf() * toLocal;
  nb::Log& log = runtime().log;
  for (const Node* n : Target) log.Info(nb::Str("x = ", n->GridX, " , ", n->GridY));
  auto flat = [&](nb::Vec3 p) {  // the drawing plane of a 3D level is x / z
    return Mode == AStarPathfinding::Mode::ThreeDimensonal ? nb::Vec3{p.x, p.z, 0} : p;
  };
  if (ShowHelperGizmos) {
    const nb::Vec3 centre = flat(nb::WorldPosition(gameObject()));
    const nb::Vec2 a = worldToPixels.Apply({centre.x - GridWorldSize.x / 2, centre.y - GridWorldSize.y / 2});
    const nb::Vec2 b = worldToPixels.Apply({centre.x + GridWorldSize.x / 2, centre.y + GridWorldSize.y / 2});
    nb::DrawCmd& box = ctx.Add(nb::DrawCmd::Kind::Shape);
    box.xf = nb::Affine2D::Translate(std::min(a.x, b.x), std::min(a.y, b.y));
    box.size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    box.color = ctx.Fade(GizmoColors.outline);
    box.outline = 2;
    // Slightly smaller than the cell, so a thin gap separates neighbours.
    const float side = nodeDiameter - 0.1f;
    if (OnlyDrawPath) {
      log.Info(nb::Str("Path count = ", Path.size()));
      for (const Node* n : Path)
        Square(ctx.list(), worldToPixels, flat(n->WorldPoint), side, ctx.Fade(GizmoColors.path));
    } else {
      const std::vector<char> onPath = Flags(grid, Path), targeted = Flags(grid, Target);
      for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
          const Node& n = grid(x, y);
          // Must match the index formula in Flags: in a grid 15 high, cell (2, 3) is 2 * 15 + 3 =
          // 33.
          const std::size_t i = std::size_t(x) * std::size_t(grid.Height()) + std::size_t(y);
          // Target cells are left to the last loop, which paints them in their own colour.
          if (targeted[i]) continue;
          // Being on the path takes precedence over the walkable and blocked colours.
          const nb::Color c = onPath[i] ? GizmoColors.path : n.Walkable ? GizmoColors.walkable : GizmoColors.blocked;
          Square(ctx.list(), worldToPixels, flat(n.WorldPoint), side, ctx.Fade(c));
        }
    }
  }
  // Outside the gizmo check, so targets show even with the helpers switched off.
  for (const Node* n : Target)
    Square(ctx.list(), worldToPixels, flat(n->WorldPoint), nodeDiameter - 0.01f, ctx.Fade(GizmoColors.target));
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
