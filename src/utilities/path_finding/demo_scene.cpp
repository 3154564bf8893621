/*
 * Builds the whole demo level in code: a camera, one object holding the grid, search and request
 * queue, a ground with walls as its children, the unit, and a caption. A tap on the ground reaches
 * TapToMove, which turns it into a world point, hands that to the unit as its target, marks the
 * matching cell in the grid and asks the unit for a path. The handler is created before the unit,
 * so its references are filled in near the end.
 */
#include "utilities/path_finding/demo_scene.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"
#include "platform/world/camera.hpp"
#include "platform/world/collider.hpp"
#include "platform/world/mesh.hpp"
#include "utilities/path_finding/grid.hpp"
#include "utilities/path_finding/path_finding.hpp"
#include "utilities/path_finding/path_request_manager.hpp"
#include "utilities/path_finding/unit.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

namespace {

using Layout = PathfindingDemoLayout;

// The ground takes taps: the tapped point becomes the unit's target and the tapped cell is marked.
class TapToMove : public nb::Component {
 public:
  nb::Ref<nb::OrthographicCamera> camera;
  nb::Ref<Unit> unit;
  nb::Ref<Grid> grid;
  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const nb::PointerEvent& e) override {
    // The references are set from outside; a tap does nothing unless all three are there.
    if (!camera || !unit || !grid) return;
    const nb::Vec2 p = camera->ScreenToWorldPoint(e.position);
    unit->TargetPosition = {p.x, p.y, 0};
    // Cleared first so that one tapped cell at most is marked, and none when the grid has no
    // cells.
    grid->Target.clear();
    if (Node* cell = grid->GetNodeFromWorldPosition(unit->TargetPosition)) grid->Target.push_back(cell);
    unit->FindPath();
  }
};

// Centred on the origin, so the object's position is the middle of the rectangle. The two
// triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<nb::Mesh> Quad(float w, float h) {
  auto mesh = std::make_shared<nb::Mesh>();
  mesh->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// A triangle fan: vertex 0 is the centre and the rim vertices start at index 1.
std::shared_ptr<nb::Mesh> Disc(float radius, int segments) {
  auto mesh = std::make_shared<nb::Mesh>();
  mesh->vertices.push_back({0, 0, 0});
  std::vector<int> tris;
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * 3.14159265f * float(i) / float(segments);
    mesh->vertices.push_back({radius * std::cos(a), radius * std::sin(a), 0});
    // The modulo closes the ring: with 24 segments, the last step (i = 23) gives {0, 24, 1}, back
    // to the first rim vertex.
    tris.insert(tris.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  mesh->SetTriangles(std::move(tris));
  return mesh;
}

// Centre and full size in world units. The first shelf, x = -1.5 and w = 6, spans -4.5 to 1.5,
// which leaves a gap of 3 at the right edge of the 9-wide grid.
struct Wall {
  float x, y, w, h;
};
// Three shelves and a block: the unit has to wind its way up.
constexpr Wall kWalls[] = {{-1.5f, 4, 6, 1}, {1.5f, 0, 6, 1}, {-1.5f, -4, 6, 1}, {3, -6, 1, 3}};

}  // namespace

void BuildPathfindingDemo(nb::Scene& scene) {
  nb::Runtime& rt = scene.runtime();
  rt.clearColor = nb::Color::Hex(0xDDE3EA);

  nb::GameObject& cameraObject = scene.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<nb::OrthographicCamera>();
  camera.orthographicSize = Layout::CameraSize;

  // The grid, its search and the request queue share one object, as the path finder expects.
  nb::GameObject& astar = scene.CreateObject("A*");
  // Grid::Awake sizes its cells from these settings and tests them against the wall colliders, so
  // both must be in place by the time it runs.
  auto& grid = astar.AddComponent<Grid>();
  grid.Mode = AStarPathfinding::Mode::TwoDimensional;
  grid.AllowDiagonalMovement = true;
  grid.UnwalkableLayer = nb::LayerMask::GetMask({Layout::UnwalkableLayer});
  grid.GridWorldSize = {Layout::GridWidth, Layout::GridHeight};
  grid.NodeRadius = 0.5f;
  grid.ShowHelperGizmos = true;
  grid.GizmoColors = {nb::Color::Hex(0xF7F9FB), nb::Color::Hex(0xC9D1DA), nb::Color::Hex(0x8EC5F0),
                      nb::Color::Hex(0xF5B041), nb::Color::Hex(0x5D6D7E)};
  astar.AddComponent<PathFinding>();
  astar.AddComponent<PathRequestManager>();

  nb::GameObject& ground = scene.CreateObject("Ground");
  auto& groundCollider = ground.AddComponent<nb::BoxCollider2D>();
  // Covers the same area as the grid, so a tap over any cell can hit the ground.
  groundCollider.size = {Layout::GridWidth, Layout::GridHeight};
  auto& tap = ground.AddComponent<TapToMove>();
  int n = 0;
  for (const Wall& w : kWalls) {
    nb::GameObject& wall = ground.AddChild("Wall" + std::to_string(++n));
    wall.transform.localPosition = {w.x, w.y, 0};
    auto& collider = wall.AddComponent<nb::BoxCollider2D>();
    // Must be the layer in the grid's UnwalkableLayer mask, or the wall would be drawn but block
    // no cell.
    collider.layer = Layout::UnwalkableLayer;
    collider.size = {w.w, w.h};
    // Same size as the collider, so the visible wall matches the area that blocks.
    wall.AddComponent<nb::MeshFilter>().sharedMesh = Quad(w.w, w.h);
    wall.AddComponent<nb::MeshRenderer>().color = nb::Color::Hex(0x34495E);
  }

  nb::GameObject& unitObject = scene.CreateObject("Unit");
  unitObject.transform.localPosition = {Layout::UnitStartX, Layout::UnitStartY, 0};
  auto& unit = unitObject.AddComponent<Unit>();
  unit.Speed = 4;
  unit.ShowPath = true;
  unit.PathColor = nb::Color::Hex(0xE74C3C);
  unitObject.AddComponent<nb::MeshFilter>().sharedMesh = Disc(0.35f, 24);
  unitObject.AddComponent<nb::MeshRenderer>().color = nb::Color::Hex(0x27AE60);

  tap.camera = &camera;
  tap.unit = &unit;
  tap.grid = &grid;

  nb::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<nb::Canvas>();
  canvas.AddComponent<nb::CanvasScaler>();
  nb::GameObject& caption = canvas.AddChild("Caption");
  caption.transform.Place(0.5f, 0, 0, 30, 1000, 56);
  auto& text = caption.AddComponent<nb::Text>();
  text.text = "Tap a cell: the green unit walks there";
  text.fontSize = 40;
  text.color = nb::Color::Hex(0x34495E);
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding

void BuildPathfindingDemo(nb::Scene& scene) {
  Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding::BuildPathfindingDemo(scene);
}
