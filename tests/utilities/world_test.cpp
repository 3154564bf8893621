/*
 * Checks 2D overlap queries, the walkability grid in its 3D mode and the camera's pixel mapping
 * against small scenes with hand-computed geometry. Each test fills a scene through Load and then
 * queries it directly, without ticking the runtime. Pointers captured in the builder refer to
 * components the scene holds, and the tests go on using them after Load returns.
 */
#include <gtest/gtest.h>

#include "platform/world/camera.hpp"
#include "platform/world/collider.hpp"
#include "platform/world/physics.hpp"
#include "utilities/path_finding/grid.hpp"
#include "world_fixture.hpp"

namespace {

using pelinortest::WorldFixture;
using namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding;

TEST_F(WorldFixture, CircleOverlapsRespectShapeScaleAndLayer) {
  Load([](nb::Scene& s) {
    auto& box = s.CreateObject("Box");  // 2 x 2 box at (0, 0), scaled to 4 x 2
    box.transform.localScale = {2, 1, 1};
    box.AddComponent<nb::BoxCollider2D>().size = {2, 2};
    auto& disc = s.CreateObject("Disc");
    disc.transform.localPosition = {10, 0, 0};
    auto& c = disc.AddComponent<nb::CircleCollider2D>();
    c.radius = 1;
    c.layer = 4;
  });
  struct Case {
    nb::Vec2 at;
    float r;
    nb::LayerMask mask;
    bool hit;
  };
  const nb::LayerMask zero = nb::LayerMask::GetMask({0}), four = nb::LayerMask::GetMask({4});
  // An overlap needs more than contact. The box top is at y = 1, so a radius of 0.4 from y = 1.5
  // stops at 1.1 and misses. The disc ends at x = 11, and 11.5 - 0.6 = 10.9 reaches it. An empty
  // mask matches nothing.
  const Case cases[] = {
      {{0, 0}, 0, zero, true},         // a point inside
      {{2.5f, 0}, 0.6f, zero, true},   // the scaled box reaches x = 2
      {{2.5f, 0}, 0.5f, zero, false},  // only touching
      {{0, 1.5f}, 0.4f, zero, false},
      {{11.5f, 0}, 0.6f, four, true},
      {{11.5f, 0}, 0.6f, zero, false},  // the disc is on another layer
      {{0, 0}, 1, nb::LayerMask{}, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(nb::Physics2D::OverlapCircle(scene(), k.at, k.r, k.mask), k.hit) << k.at.x << "," << k.at.y;
  // The same point query hit in the first case, so only the deactivation can change the answer.
  scene().Find("Box")->SetActive(false);  // hidden colliders do not count
  EXPECT_FALSE(nb::Physics2D::OverlapCircle(scene(), {0, 0}, 0, zero));
}

TEST_F(WorldFixture, ThreeDimensionalGridUsesSpheresInTheXZPlane) {
  Grid* grid = nullptr;
  Load([&](nb::Scene& s) {
    auto& rock = s.CreateObject("Rock");
    rock.transform.localPosition = {1.5f, 0, -0.5f};
    rock.AddComponent<nb::SphereCollider>().radius = 0.3f;
    auto& o = s.CreateObject("A*");
    grid = &o.AddComponent<Grid>();
    grid->Mode = Mode::ThreeDimensonal;
    grid->GridWorldSize = {4, 4};
    grid->NodeRadius = 0.5f;
    grid->UnwalkableLayer = nb::LayerMask::GetMask({0});
  });
  // The 4 x 4 area is centred on the origin with cells 1 wide, so it starts at -2. x = 1.5 falls
  // in column 3, and z = -0.5 falls in row 1.
  Node* cell = grid->GetNodeFromWorldPosition({1.5f, 99, -0.5f});  // y does not matter in 3D
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(std::make_pair(cell->GridX, cell->GridY), std::make_pair(3, 1));
  EXPECT_FALSE(cell->Walkable);
  EXPECT_EQ(cell->WorldPoint, (nb::Vec3{1.5f, 0, -0.5f}));
  int blocked = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) blocked += !grid->_Grid()(x, y).Walkable;
  // The rock spans x 1.2 to 1.8 and z -0.8 to -0.2, inside one cell, so its neighbours must stay
  // walkable.
  EXPECT_EQ(blocked, 1);
}

TEST_F(WorldFixture, CameraMapsWorldToPixelsBothWaysAndLeavesWhenHidden) {
  nb::OrthographicCamera* cam = nullptr;
  Load([&](nb::Scene& s) {
    auto& o = s.CreateObject("Camera");
    o.transform.localPosition = {2, 1, 0};
    cam = &o.AddComponent<nb::OrthographicCamera>();
    cam->orthographicSize = 8;  // 1920 px for 16 units: 120 px each
  });
  EXPECT_EQ(rt.worldView(), cam);
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
  // The camera's own position maps to the middle of the 1080 x 1920 screen.
  const nb::Vec2 centre = cam->WorldToScreenPoint({2, 1});
  EXPECT_FLOAT_EQ(centre.x, 540);
  EXPECT_FLOAT_EQ(centre.y, 960);
  // Pixel y grows downwards: 540 + 120 = 660 across, but 960 - 120 = 840 for one unit up.
  const nb::Vec2 up = cam->WorldToScreenPoint({3, 2});  // one unit right and up
  EXPECT_FLOAT_EQ(up.x, 660);
  EXPECT_FLOAT_EQ(up.y, 840);
  const nb::Vec2 back = cam->ScreenToWorldPoint(up);
  EXPECT_NEAR(back.x, 3, 1e-4f);
  EXPECT_NEAR(back.y, 2, 1e-4f);
  // Deactivating the camera's object must clear the world view at once, with no tick in between.
  cam->gameObject().SetActive(false);
  EXPECT_EQ(rt.worldView(), nullptr);
}

}  // namespace
