#include <gtest/gtest.h>

#include <cmath>

#include "platform/world/camera.hpp"
#include "platform/world/mesh.hpp"
#include "utilities/wireframe/barycentric.hpp"
#include "utilities/wireframe/camera_pan_zoom_edge.hpp"
#include "utilities/wireframe/rotate.hpp"
#include "world_fixture.hpp"

namespace {

using Pelinor::Utilities::WireFrame::Barycentric;
using Pelinor::Utilities::WireFrame::CameraPanZoomEdge;

const nb::Color R{255, 0, 0, 0}, G{0, 255, 0, 0}, B{0, 0, 255, 0};

nb::Mesh MeshOf(int vertices, std::vector<std::vector<int>> subMeshes) {
  nb::Mesh m;
  for (int i = 0; i < vertices; ++i) m.vertices.push_back({float(i), float(i * i), 0});
  for (int i = 0; i < vertices; ++i) m.uv[0].push_back({float(i), 0});
  for (std::size_t s = 0; s < subMeshes.size(); ++s) m.SetTriangles(subMeshes[s], int(s));
  return m;
}

TEST(Barycentric, SingleTriangleGetsThreeColoursWithoutSplit) {
  nb::Mesh m = MeshOf(3, {{0, 1, 2}});
  Barycentric::CalculateBarycentric(m);
  EXPECT_EQ(m.vertexCount(), 3);
  EXPECT_EQ(m.colors, (std::vector<nb::Color>{R, G, B}));
}

TEST(Barycentric, SharedCornersSplitTheTriangleThatCannotBeColoured) {
  // a b c d e f = 0..5: (a,b,c), (a,d,e), (c,e,f). The third finds c and e both blue.
  const auto coords = Barycentric::GetBarycentricCoordinates(6, {0, 1, 2, 0, 3, 4, 2, 4, 5});
  EXPECT_EQ(coords.err, (std::vector<int>{6}));
  EXPECT_EQ(coords.colors[3], G);
  EXPECT_EQ(coords.colors[4], B);
  // Two sub-meshes: the split triangle sits in the second one.
  nb::Mesh m = MeshOf(6, {{0, 1, 2, 0, 3, 4}, {2, 4, 5}});
  Barycentric::CalculateBarycentric(m);
  ASSERT_EQ(m.vertexCount(), 9);
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 3, 4}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(m.colors.size(), 9u);
  EXPECT_EQ(m.colors[6], R);
  EXPECT_EQ(m.colors[7], G);
  EXPECT_EQ(m.colors[8], B);
  // The new corners copy every channel of the old ones.
  EXPECT_EQ(m.vertices[6], m.vertices[2]);
  EXPECT_EQ(m.vertices[7], m.vertices[4]);
  EXPECT_EQ(m.uv[0][8], m.uv[0][5]);
  EXPECT_TRUE(m.uv[1].empty());  // channels the mesh lacks stay empty
  EXPECT_TRUE(m.IsValid());
}

TEST(Barycentric, ColourableStripKeepsItsVertices) {
  // A strip (0,1,2), (1,3,2): corners shared so the colours still differ.
  nb::Mesh m = MeshOf(4, {{0, 1, 2, 1, 3, 2}});
  Barycentric::CalculateBarycentric(m);
  EXPECT_EQ(m.vertexCount(), 4);
  EXPECT_EQ(m.colors, (std::vector<nb::Color>{R, G, B, R}));
  // Bad indices are never read: such a triangle is reported and left alone.
  nb::Mesh bad = MeshOf(3, {{0, 1, 7}});
  Barycentric::CalculateBarycentric(bad);
  EXPECT_EQ(bad.vertexCount(), 3);
}

using WorldObjects = pelinortest::WorldFixture;

TEST_F(WorldObjects, BarycentricColoursTheFilterMeshOnTheFirstFrame) {
  std::shared_ptr<nb::Mesh> mesh = std::make_shared<nb::Mesh>(MeshOf(3, {{0, 1, 2}}));
  Load([&](nb::Scene& s) {
    s.CreateObject("Camera").AddComponent<nb::OrthographicCamera>();
    auto& o = s.CreateObject("Wire");
    o.AddComponent<nb::MeshFilter>().sharedMesh = mesh;
    o.AddComponent<nb::MeshRenderer>();
    o.AddComponent<Barycentric>();
  });
  rt.Tick(1.0 / 60);
  EXPECT_EQ(mesh->colors, (std::vector<nb::Color>{R, G, B}));
  // It is drawn as one mesh in pixels, with those colours.
  const nb::DrawCmd* cmd = nullptr;
  for (const auto& c : rt.LastFrame().cmds)
    if (c.kind == nb::DrawCmd::Kind::Mesh) cmd = &c;
  ASSERT_NE(cmd, nullptr);
  ASSERT_EQ(cmd->vertices.size(), 3u);
  EXPECT_EQ(cmd->vertices[1].color, G);
  // Vertex (1, 1) lands right of and above the screen centre (y up in the world).
  EXPECT_GT(cmd->vertices[1].position.x, 540);
  EXPECT_LT(cmd->vertices[1].position.y, 960);
}

TEST_F(WorldObjects, RotateTurnsAtSpeedTimesPiDegreesPerSecond) {
  Pelinor::Utilities::WireFrame::Rotate* r = nullptr;
  Load([&](nb::Scene& s) { r = &s.CreateObject("Spin").AddComponent<Pelinor::Utilities::WireFrame::Rotate>(); });
  for (int i = 0; i < 60; ++i) rt.Tick(1.0 / 60);
  EXPECT_NEAR(r->Angle(), -5 * 3.14159265f, 1e-3f);
  EXPECT_NEAR(r->gameObject().transform.localScale.x, std::cos(-5 * 3.14159265f * 3.14159265f / 180), 1e-4f);
}

struct CameraTest : pelinortest::WorldFixture {
  CameraPanZoomEdge* pan = nullptr;
  nb::OrthographicCamera* cam = nullptr;
  void SetUp() override {
    Load([this](nb::Scene& s) {
      auto& o = s.CreateObject("Camera");
      cam = &o.AddComponent<nb::OrthographicCamera>();
      cam->orthographicSize = 4;
      cam->aspectOverride = 0.5f;
      pan = &o.AddComponent<CameraPanZoomEdge>();
      pan->PanSpeed = 6;
      pan->MinMaxX = {-50, 50};
      pan->MinMaxZ = {-50, 50};
      pan->MinMaxY = {2, 6};
      pan->MinMaxExtentsX = {-10, 10};
      pan->MinMaxExtentsY = {-10, 10};
    });
    // Pointer in the middle of the screen: no edge panning.
    rt.input.Queue({nb::InputEvent::Kind::PointerMove, 0, {540, 960}});
  }
  nb::Vec3 pos() const { return cam->gameObject().transform.localPosition; }
};

TEST_F(CameraTest, KeysAndEdgesPanTheWheelZooms) {
  rt.input.Queue({nb::InputEvent::Kind::KeyDown, 0, {}, nb::Key::D});
  rt.Tick(0.5);
  EXPECT_NEAR(pos().x, 3, 1e-4f);  // 6 units/s for half a second
  rt.input.Queue({nb::InputEvent::Kind::KeyUp, 0, {}, nb::Key::D});
  rt.input.Queue({nb::InputEvent::Kind::PointerMove, 0, {540, 2}});  // top border of the screen
  rt.Tick(0.5);
  EXPECT_NEAR(pos().x, 3, 1e-4f);
  EXPECT_NEAR(pos().y, 3, 1e-4f);  // the top edge pans up
  rt.input.Queue({nb::InputEvent::Kind::PointerMove, 0, {540, 960}});
  rt.input.Queue({nb::InputEvent::Kind::Wheel, 0, {}, nb::Key::None, 1});
  rt.Tick(0.01);
  EXPECT_NEAR(cam->orthographicSize, 3, 1e-3f);  // forward zooms in: 4 - 0.01 * 100
  rt.input.Queue({nb::InputEvent::Kind::Wheel, 0, {}, nb::Key::None, 1});
  rt.Tick(0.5);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 2);  // stops at the smallest size
}

TEST_F(WorldObjects, EdgesDoNotPanBeforeThePointerIsSeen) {
  CameraPanZoomEdge* pan = nullptr;
  Load([&](nb::Scene& s) {
    auto& o = s.CreateObject("Camera");
    o.AddComponent<nb::OrthographicCamera>();
    pan = &o.AddComponent<CameraPanZoomEdge>();
  });
  // No pointer event yet: the reported position (0, 0) is a corner, but nothing pans.
  for (int i = 0; i < 30; ++i) rt.Tick(1.0 / 60);
  EXPECT_EQ(pan->gameObject().transform.localPosition, (nb::Vec3{0, 0, 0}));
}

TEST_F(CameraTest, ViewStaysInsideTheExtentsEvenWhenNotMoving) {
  struct Case {
    bool shouldMove;
    nb::Vec3 start;
    nb::Vec2 expected;
  };
  // Half sizes: 4 x 0.5 = 2 across, 4 up; extents +-10.
  for (const Case c :
       {Case{false, {50, -50, 0}, {8, -6}}, Case{true, {-9, 9, 0}, {-8, 6}}, Case{false, {1, 2, 0}, {1, 2}}}) {
    pan->ShouldMove = c.shouldMove;
    cam->gameObject().transform.localPosition = c.start;
    rt.Tick(1.0 / 60);
    EXPECT_NEAR(pos().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(pos().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(pan->rightExtent - pan->leftExtent, 4, 1e-4f);
  }
  // Extents narrower than the view: the view sits in their middle.
  pan->MinMaxExtentsX = {0, 2};
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(pos().x, 1, 1e-4f);
}

}  // namespace
