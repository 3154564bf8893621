#include <gtest/gtest.h>

#include <climits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "platform/world/camera.hpp"
#include "platform/world/collider.hpp"
#include "utilities/path_finding/demo_scene.hpp"
#include "utilities/path_finding/grid.hpp"
#include "utilities/path_finding/path_finding.hpp"
#include "utilities/path_finding/path_request_manager.hpp"
#include "utilities/path_finding/path_search.hpp"
#include "utilities/path_finding/unit.hpp"
#include "world_fixture.hpp"

namespace {

using namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding;

// A walkability table from rows drawn top (highest y) to bottom: '#' blocked, anything else free.
NodeGrid GridOf(const std::vector<std::string>& rows, bool diagonal = true) {
  const int h = int(rows.size()), w = int(rows[0].size());
  std::vector<bool> walkable(std::size_t(w * h));
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) walkable[std::size_t(x * h + y)] = rows[std::size_t(h - 1 - y)][std::size_t(x)] != '#';
  NodeGrid g;
  g.AllowDiagonalMovement = diagonal;
  g.Assign(w, h, walkable);
  return g;
}

// Plain Dijkstra over the same moves and costs: the optimal cost, or -1.
int DijkstraCost(NodeGrid& g, Node& start, Node& target) {
  std::vector<int> dist(std::size_t(g.MaxSize()), INT_MAX);
  auto id = [&](const Node& n) { return std::size_t(n.GridX * g.Height() + n.GridY); };
  using Entry = std::pair<int, Node*>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  dist[id(start)] = 0;
  open.push({0, &start});
  while (!open.empty()) {
    auto [d, n] = open.top();
    open.pop();
    if (n == &target) return d;
    if (d > dist[id(*n)]) continue;
    for (Node* m : g.GetNeighbours(*n)) {
      if (!m->Walkable) continue;
      const int nd = d + NodeGrid::GetDistance(*n, *m);
      if (nd < dist[id(*m)]) {
        dist[id(*m)] = nd;
        open.push({nd, m});
      }
    }
  }
  return -1;
}

TEST(NodeGrid, NeighbourCountsAndDistance) {
  struct Case {
    bool diagonal;
    int corner, edge, inner;
  };
  for (const Case c : {Case{true, 3, 5, 8}, Case{false, 2, 3, 4}}) {
    NodeGrid g = GridOf({"...", "...", "..."}, c.diagonal);
    EXPECT_EQ(int(g.GetNeighbours(g(0, 0)).size()), c.corner);
    EXPECT_EQ(int(g.GetNeighbours(g(1, 0)).size()), c.edge);
    EXPECT_EQ(int(g.GetNeighbours(g(1, 1)).size()), c.inner);
  }
  NodeGrid g = GridOf({"....", "...."});
  EXPECT_EQ(NodeGrid::GetDistance(g(0, 0), g(3, 1)), 34);
  EXPECT_EQ(NodeGrid::GetDistance(g(3, 1), g(0, 0)), 34);
  // The order is fixed: dx outer, dy inner.
  NodeGrid h = GridOf({"...", "...", "..."});
  std::vector<std::pair<int, int>> order;
  for (Node* n : h.GetNeighbours(h(1, 1))) order.push_back({n->GridX, n->GridY});
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(PathSearch, OptimalAgainstDijkstraOnRandomGrids) {
  std::mt19937 rng(7);
  for (bool diagonal : {false, true})
    for (int round = 0; round < 150; ++round) {
      const int w = 2 + int(rng() % 30), h = 2 + int(rng() % 30);
      std::bernoulli_distribution wall(0.1 + 0.04 * double(round % 10));
      std::vector<bool> walkable(std::size_t(w * h));
      for (std::size_t i = 0; i < walkable.size(); ++i) walkable[i] = !wall(rng);
      NodeGrid g;
      g.AllowDiagonalMovement = diagonal;
      g.Assign(w, h, walkable);
      Node& s = g(int(rng() % unsigned(w)), int(rng() % unsigned(h)));
      Node& t = g(int(rng() % unsigned(w)), int(rng() % unsigned(h)));
      s.Walkable = t.Walkable = true;
      PathSearch search;
      // Twice on the same cells: a search must not be swayed by what the last one left behind.
      for (int again = 0; again < 2; ++again) {
        const bool found = search.FindPath(g, s, t);
        const int best = DijkstraCost(g, s, t);
        ASSERT_EQ(found, best >= 0) << "round " << round << " diagonal " << diagonal;
        if (!found) continue;
        ASSERT_EQ(t.GCost, best) << "round " << round << " diagonal " << diagonal;
        // The parent chain is a real walk of that cost.
        int cost = 0;
        for (Node* n = &t; n != &s; n = n->parent) {
          ASSERT_NE(n->parent, nullptr);
          ASSERT_TRUE(n->Walkable);
          cost += NodeGrid::GetDistance(*n, *n->parent);
        }
        ASSERT_EQ(cost, best);
      }
    }
}

TEST(PathSearch, WayPointsOfACorridorAndOfATurn) {
  struct Case {
    std::vector<std::string> rows;
    std::pair<int, int> from, to;
    std::vector<std::pair<int, int>> wayPoints;
  };
  const Case cases[] = {
      // Straight corridor: only the cell next to the target.
      {{"......"}, {0, 0}, {5, 0}, {{4, 0}}},
      // Up a forced corridor, then right: a way-point where the direction changes (the cell
      // below the corner, as the walk from the target end sees it) and the cell next to the target.
      {{"....", ".###", ".###", ".###"}, {0, 0}, {3, 3}, {{0, 2}, {2, 3}}},
      // Neighbours: the path is the target alone, which is never a way-point.
      {{".."}, {0, 0}, {1, 0}, {}},
  };
  for (const Case& c : cases) {
    NodeGrid g = GridOf(c.rows, false);
    Node& s = g(c.from.first, c.from.second);
    Node& t = g(c.to.first, c.to.second);
    PathSearch search;
    ASSERT_TRUE(search.FindPath(g, s, t));
    nb::Log log;
    log.SetEcho(false);
    std::vector<std::pair<int, int>> got;
    for (nb::Vec3 p : PathSearch::WayPoints(s, t, nullptr, &log)) got.push_back({int(p.x), int(p.y)});
    EXPECT_EQ(got, c.wayPoints);
    EXPECT_EQ(log.Lines().size(), c.wayPoints.size());  // "Direction changed" once per way-point
  }
}

TEST(PathSearch, NearestWalkableCellAndNoneReachable) {
  NodeGrid g = GridOf({".....", ".###.", ".###.", ".###.", "....."});
  Node* near = PathSearch::FindNearestNode(g, g(2, 2));
  ASSERT_NE(near, nullptr);
  EXPECT_TRUE(near->Walkable);
  EXPECT_EQ(std::make_pair(near->GridX, near->GridY), std::make_pair(0, 0));  // first of the second ring
  NodeGrid walled = GridOf({"###", "###", "###"});
  EXPECT_EQ(PathSearch::FindNearestNode(walled, walled(1, 1)), nullptr);  // ends instead of growing
}

// ---- the components over frames ----

struct LevelFixture : pelinortest::WorldFixture {
  Grid* grid = nullptr;
  PathRequestManager* manager = nullptr;
  // A 10 x 10 level of unit cells centred on the origin, with a wall box per entry.
  void Build(std::vector<nb::Vec2> walls, bool diagonal = true) {
    Load([this, walls, diagonal](nb::Scene& s) {
      s.CreateObject("Camera").AddComponent<nb::OrthographicCamera>().orthographicSize = 6;
      auto& o = s.CreateObject("A*");
      grid = &o.AddComponent<Grid>();
      grid->GridWorldSize = {10, 10};
      grid->NodeRadius = 0.5f;
      grid->AllowDiagonalMovement = diagonal;
      grid->UnwalkableLayer = nb::LayerMask::GetMask({3});
      o.AddComponent<PathFinding>();
      manager = &o.AddComponent<PathRequestManager>();
      for (nb::Vec2 w : walls) {
        auto& wall = s.CreateObject("Wall");
        wall.transform.localPosition = {w.x, w.y, 0};
        wall.AddComponent<nb::BoxCollider2D>().layer = 3;
      }
    });
  }
  void Frame() { rt.Tick(1.0 / 60); }
};

TEST_F(LevelFixture, GridMarksCellsUnderWallsOnItsLayerOnly) {
  Build({{0.5f, 0.5f}});
  EXPECT_EQ(grid->GridSize(), (nb::Vec2i{10, 10}));
  EXPECT_EQ(CountLines("Grid size = 100"), 1);
  Node* wallCell = grid->GetNodeFromWorldPosition({0.5f, 0.5f, 0});
  ASSERT_NE(wallCell, nullptr);
  EXPECT_EQ(std::make_pair(wallCell->GridX, wallCell->GridY), std::make_pair(5, 5));
  int blocked = 0;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) blocked += !grid->_Grid()(x, y).Walkable;
  EXPECT_EQ(blocked, 1);  // the box's neighbours only touch it
  // Points outside the grid clamp to the border.
  Node* far = grid->GetNodeFromWorldPosition({100, -100, 0});
  EXPECT_EQ(std::make_pair(far->GridX, far->GridY), std::make_pair(9, 0));
}

TEST_F(LevelFixture, RequestsAreServedOneAtATimeInOrder) {
  Build({});
  std::vector<std::string> journal;
  auto callback = [&](const char* tag) {
    return [&journal, tag, this](const std::vector<nb::Vec3>& wp, bool ok) {
      journal.push_back(std::string(tag) + (ok ? " ok " : " failed ") + std::to_string(wp.size()) + " @" +
                        std::to_string(rt.time.frameCount));
    };
  };
  Frame();
  manager->RequestPath({-4.5f, -4.5f, 0}, {4.5f, -4.5f, 0}, callback("A"));
  manager->RequestPath({-4.5f, -4.5f, 0}, {-4.5f, 4.5f, 0}, callback("B"));
  manager->RequestPath({-4.5f, -4.5f, 0}, {4.5f, 4.5f, 0}, callback("C"));
  EXPECT_TRUE(manager->IsProcessingPath());
  EXPECT_EQ(manager->QueuedCount(), 2u);  // B and C wait
  EXPECT_TRUE(journal.empty());           // the report comes a frame later
  for (int i = 0; i < 6; ++i) Frame();
  // One per frame, in the order asked; each answer starts the next search.
  EXPECT_EQ(journal, (std::vector<std::string>{"A ok 1 @2", "B ok 1 @3", "C ok 1 @4"}));
  EXPECT_FALSE(manager->IsProcessingPath());
  EXPECT_GE(CountLines("PathRequestQueue.Count = 0"), 1);
  EXPECT_EQ(CountLines("Path found in = "), 3);
}

TEST_F(LevelFixture, BlockedTargetUsesNearestCellAndWalledTargetFails) {
  // The tapped point lies inside a wall: the first free cell around it is walked to instead.
  Build({{2.5f, 2.5f}});
  std::vector<bool> results;
  manager->RequestPath({-4.5f, -4.5f, 0}, {2.5f, 2.5f, 0},
                       [&](const std::vector<nb::Vec3>& wp, bool ok) { results.push_back(ok && !wp.empty()); });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_EQ(CountLines("End Node NOT Walkable"), 1);
  // Every cell blocked: the nearest-cell search ends and the request fails.
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) grid->_Grid()(x, y).Walkable = false;
  manager->RequestPath({-4.5f, -4.5f, 0}, {2.5f, 2.5f, 0},
                       [&](const std::vector<nb::Vec3>& wp, bool ok) { results.push_back(ok || !wp.empty()); });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(LevelFixture, DiagonalMovementChangedAfterTheGridIsBuiltCountsAtOnce) {
  // Built with diagonal steps, then switched: neighbours and the nearest free cell around a
  // blocked target follow the switch (four neighbours; (4,5) before the corner (4,4)).
  Build({{0.5f, 0.5f}}, /*diagonal=*/true);
  Node& blocked = grid->_Grid()(5, 5);
  ASSERT_FALSE(blocked.Walkable);
  EXPECT_EQ(grid->GetNeighbours(blocked).size(), 8u);
  grid->AllowDiagonalMovement = false;
  EXPECT_EQ(grid->GetNeighbours(blocked).size(), 4u);
  Node* near = PathSearch::FindNearestNode(grid->_Grid(), blocked);
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(std::make_pair(near->GridX, near->GridY), std::make_pair(4, 5));
  // The search over frames reads it too: a diagonal-free path steps only straight.
  std::vector<nb::Vec3> points;
  manager->RequestPath({-4.5f, -4.5f, 0}, {-2.5f, -2.5f, 0},
                       [&](const std::vector<nb::Vec3>& wp, bool) { points = wp; });
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(grid->Path.size(), 4u);
  for (size_t i = 1; i < grid->Path.size(); ++i)
    EXPECT_EQ(std::abs(grid->Path[i]->GridX - grid->Path[i - 1]->GridX) +
                  std::abs(grid->Path[i]->GridY - grid->Path[i - 1]->GridY),
              1);
}

TEST_F(LevelFixture, DrawingLogsTargetCellsAndThePathCount) {
  // Each drawn frame logs every highlighted cell; only the path-only view logs the path's length.
  struct Case {
    bool helpers, onlyPath;
    int pathCountLines;
  };
  for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
    SCOPED_TRACE(testing::Message() << "helpers " << c.helpers << " onlyPath " << c.onlyPath);
    Build({});
    grid->ShowHelperGizmos = c.helpers;
    grid->OnlyDrawPath = c.onlyPath;
    manager->RequestPath({-4.5f, -4.5f, 0}, {4.5f, -4.5f, 0}, [](const std::vector<nb::Vec3>&, bool) {});
    Frame();
    Frame();
    ASSERT_EQ(grid->Path.size(), 9u);
    grid->Target = {&grid->_Grid()(3, 7), &grid->_Grid()(9, 0)};
    rt.log.Clear();
    rt.ForceRedraw();
    Frame();
    EXPECT_EQ(CountLines("x = 3 , 7"), 1);
    EXPECT_EQ(CountLines("x = 9 , 0"), 1);
    EXPECT_EQ(CountLines("Path count = 9"), c.pathCountLines);
  }
}

TEST_F(LevelFixture, HidingThePathFinderFailsTheSearchAndTheQueueGoesOn) {
  Build({});
  std::vector<std::string> journal;
  auto note = [&journal](const char* tag) {
    return [&journal, tag](const std::vector<nb::Vec3>&, bool ok) {
      journal.push_back(std::string(tag) + (ok ? " ok" : " failed"));
    };
  };
  manager->RequestPath({-4.5f, -4.5f, 0}, {4.5f, 4.5f, 0}, note("A"));
  manager->RequestPath({-4.5f, -4.5f, 0}, {4.5f, -4.5f, 0}, note("B"));
  grid->gameObject().SetActive(false);  // A's report would have come next frame
  EXPECT_EQ(journal, (std::vector<std::string>{"A failed"}));
  Frame();
  EXPECT_EQ(journal.size(), 1u);  // B waits while the object is hidden
  grid->gameObject().SetActive(true);
  Frame();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"A failed", "B ok"}));
}

TEST_F(LevelFixture, UnitWalksTheWayPointsAndStopsBesideTheTarget) {
  Build({{0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 1.5f}}, false);
  auto& unitObject = scene().CreateObject("Unit");
  unitObject.transform.localPosition = {-3.5f, 0.5f, 0};
  auto& unit = unitObject.AddComponent<Unit>();
  unit.Speed = 5;
  unit.TargetPosition = {3.5f, 0.5f, 0};
  unit.FindPath();
  Frame();
  Frame();  // the answer arrives and following starts
  ASSERT_TRUE(unit.Following());
  const std::vector<nb::Vec3> wayPoints = unit.WayPoints();
  ASSERT_FALSE(wayPoints.empty());
  // Walks at most Speed x frame time per frame.
  nb::Vec3 last = unitObject.transform.localPosition;
  for (int i = 0; i < 300 && unit.Following(); ++i) {
    Frame();
    const nb::Vec3 now = unitObject.transform.localPosition;
    const nb::Vec3 d = now - last;
    EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y), 5.f / 60 + 1e-4f);
    last = now;
  }
  EXPECT_FALSE(unit.Following());
  EXPECT_EQ(unitObject.transform.localPosition, wayPoints.back());
  EXPECT_EQ(wayPoints.back(), (nb::Vec3{2.5f, 0.5f, 0}));  // the cell next to the target
  // A new path replaces the walk in progress.
  unit.TargetPosition = {-4.5f, 4.5f, 0};
  unit.FindPath();
  Frame();
  Frame();
  EXPECT_TRUE(unit.Following());
  unit.StopFollowingPath();
  const nb::Vec3 stoppedAt = unitObject.transform.localPosition;
  Frame();
  EXPECT_EQ(unitObject.transform.localPosition, stoppedAt);
}

// ---- the demo scene, driven by taps ----

TEST_F(LevelFixture, DemoUnitWalksToTheTappedCell) {
  rt.RegisterScene("PathfindingDemo", ::BuildPathfindingDemo);
  rt.LoadSceneNow("PathfindingDemo");
  auto* camera = scene().Find("Main Camera")->GetComponent<nb::OrthographicCamera>();
  nb::GameObject* unitObject = scene().Find("Unit");
  Unit* unit = unitObject->GetComponent<Unit>();
  // Tap the top-right cell, above all three shelves.
  const nb::Vec2 pixels = camera->WorldToScreenPoint({4, 7});
  ASSERT_TRUE(driver.TapAt(pixels)) << driver.Why();
  driver.Frames(2);
  ASSERT_TRUE(unit->Following());
  EXPECT_GE(unit->WayPoints().size(), 3u);  // it has to wind round the shelves
  driver.Advance(20);
  EXPECT_FALSE(unit->Following());
  const nb::Vec3 at = unitObject->transform.localPosition;
  Grid* grid = scene().Find("A*")->GetComponent<Grid>();
  Node* target = grid->GetNodeFromWorldPosition({4, 7, 0});
  Node* reached = grid->GetNodeFromWorldPosition(at);
  // Beside the tapped cell, which is marked.
  EXPECT_LE(std::abs(reached->GridX - target->GridX), 1);
  EXPECT_LE(std::abs(reached->GridY - target->GridY), 1);
  EXPECT_NE(reached, target);
  ASSERT_EQ(grid->Target.size(), 1u);
  EXPECT_EQ(grid->Target[0], target);
  // The frame shows the grid, the walls, the unit and its caption.
  bool meshes = false;
  for (const auto& cmd : rt.LastFrame().cmds) meshes = meshes || cmd.kind == nb::DrawCmd::Kind::Mesh;
  EXPECT_TRUE(meshes);
  EXPECT_GT(rt.LastFrame().cmds.size(), 135u);  // at least one square per cell
}

}  // namespace
