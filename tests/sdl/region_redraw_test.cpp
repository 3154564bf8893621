// Region redraw: what counts as changed between two frames, how the rects merge, and that a
// backend drawing only the changed regions shows the same pixels as one redrawing everything.
#include <vector>

#include "platform/backend/sdl/frame_damage.hpp"
#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

// The window handed to the damage functions, with the same 400 x 300 size the backend tests below
// count their pixels by.
constexpr SDL_Rect kWindow{0, 0, 400, 300};

DrawCmd Box(float x, float y, float w, float h, Color c = Colors::White) {
  return DrawCmd::ShapeAt(ShapeKind::Rect, {x, y, w, h}, c);
}

// A whole-window damage covers every point without looking at its rects. Otherwise SDL_PointInRect
// counts the left and top edges as inside and the right and bottom ones as outside.
bool Covered(const sdl::Damage& d, int x, int y) {
  if (d.whole) return true;
  const SDL_Point p{x, y};
  for (const SDL_Rect& r : d.rects)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

// Compares each pair once. Rects that only share an edge do not intersect for SDL, and a list of
// none or one passes.
bool Disjoint(const std::vector<SDL_Rect>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j)
      if (SDL_HasIntersection(&rects[i], &rects[j])) return false;
  return true;
}

// One pair of frames and what their damage must and must not reach.
struct DamageCase {
  const char* name;
  std::vector<DrawCmd> before, after;
  std::vector<SDL_Point> redrawn, kept;  // points that must be redrawn / must be left alone
  // Compared both ways: a case that leaves this false must yield at least one rect.
  bool nothing = false;                  // no rect at all
};

TEST(FrameDamage, RedrawsWhatChangedAndLeavesTheRest) {
  const DrawCmd a = Box(10, 10, 40, 40), b = Box(300, 200, 40, 40), c = Box(150, 100, 20, 20, Colors::Black);
  const DrawCmd cover = Box(0, 0, 400, 300, Colors::Black);
  const DrawCmd over = Box(30, 30, 40, 40, Colors::Black);  // overlaps a
  // A moved command has to be redrawn at its old place and its new one. Inserting or removing c
  // shifts the index of b, yet b must be matched up and left alone. Swapping a and over changes no
  // command, but the square from 30 to 50 that they share shows a different one on top, hence the
  // point (40, 40).
  const std::vector<DamageCase> cases = {
      {"same frame", {a, b}, {a, b}, {}, {{20, 20}, {310, 210}}, true},
      {"moved", {a, b}, {Box(60, 10, 40, 40), b}, {{20, 20}, {80, 20}}, {{310, 210}}},
      {"inserted in the middle", {a, b}, {a, c, b}, {{160, 110}}, {{20, 20}, {310, 210}}},
      {"removed in the middle", {a, c, b}, {a, b}, {{160, 110}}, {{20, 20}, {310, 210}}},
      {"recoloured", {a, b}, {a, Box(300, 200, 40, 40, Colors::Black)}, {{310, 210}}, {{20, 20}}},
      {"overlapping pair swapped", {a, over}, {over, a}, {{40, 40}}, {{310, 210}}},
      {"appended", {a}, {a, b}, {{310, 210}}, {{20, 20}}},
  };
  for (const DamageCase& t : cases) {
    DrawList before, after;
    before.cmds = t.before;
    after.cmds = t.after;
    const sdl::Damage d = sdl::FrameDamage(before, 0, after, 0, kWindow);
    // Checked first because Covered says yes to everything for a whole-window damage, which would
    // make the redrawn points pass for nothing.
    EXPECT_FALSE(d.whole) << t.name;
    EXPECT_EQ(d.rects.empty(), t.nothing) << t.name;
    EXPECT_TRUE(Disjoint(d.rects)) << t.name;
    for (const SDL_Point& p : t.redrawn) EXPECT_TRUE(Covered(d, p.x, p.y)) << t.name << " " << p.x << "," << p.y;
    for (const SDL_Point& p : t.kept) EXPECT_FALSE(Covered(d, p.x, p.y)) << t.name << " " << p.x << "," << p.y;
  }
  // Under an opaque cover of the whole window nothing of what changed shows.
  DrawList before, after;
  before.cmds = {a, cover, b};
  // The first box moves, but it lies before the cover. The 1 passed for both frames is the cover's
  // index, so the comparison starts there and finds only equal commands.
  after.cmds = {Box(60, 60, 40, 40), cover, b};
  EXPECT_TRUE(sdl::FrameDamage(before, 1, after, 1, kWindow).rects.empty());
}

TEST(FrameDamage, AStretchedTextIsRedrawnWholeOrNotAtAll) {
  // Stretched: twice as wide as tall on screen.
  DrawList before, after;
  DrawCmd label = DrawCmd::TextAt("12 + 7", {0, 0, 100, 60}, Colors::Black, 40);
  // Doubles x, keeps y and shifts by 100 each way, so the 100 x 60 box lands at (100, 100) as 200
  // x 60. The unstretched text checked below fills the same place on screen and needs no whole
  // copy.
  label.xf = Affine2D{2, 0, 0, 1, 100, 100};
  ASSERT_TRUE(sdl::NeedsWholeCopy(label));
  ASSERT_FALSE(sdl::NeedsWholeCopy(DrawCmd::TextAt("12 + 7", {100, 100, 200, 60}, Colors::Black, 40)));
  // The small box moves two pixels, so what changed spans x 140 to 152 and y 120 to 130, well
  // inside the label. The label itself is the same in both frames, and the damage must still grow
  // to take in all of it.
  before.cmds = {Box(0, 0, 400, 300), label, Box(140, 120, 10, 10)};
  after.cmds = {Box(0, 0, 400, 300), label, Box(142, 120, 10, 10)};
  const sdl::Damage d = sdl::FrameDamage(before, 0, after, 0, kWindow);
  ASSERT_FALSE(d.whole);
  const SDL_Rect text = sdl::CommandBounds(label);
  // A single rect has to hold the label's full bounds; two rects that cover it between them would
  // not do.
  bool held = false;
  for (const SDL_Rect& r : d.rects)
    held = held || (SDL_HasIntersection(&r, &text) && r.x <= text.x && r.y <= text.y && r.x + r.w >= text.x + text.w &&
                    r.y + r.h >= text.y + text.h);
  EXPECT_TRUE(held);
}

TEST(MergeRects, FewDisjointRectsOrTheWholeWindow) {
  struct Case {
    const char* name;
    std::vector<SDL_Rect> in;
    bool whole;
    // An upper limit on the rects, not the exact number, so merging further than needed also
    // passes.
    std::size_t most;
  };
  std::vector<SDL_Rect> scattered;
  // Twenty 8 x 8 rects set 19 pixels apart in x, so no two overlap. Joining overlaps alone would
  // leave all twenty, and getting down to eight takes merging rects that are apart.
  for (int i = 0; i < 20; ++i) scattered.push_back({i * 19, (i * 37) % 280, 8, 8});
  // In the chain the first and third rects do not touch, but the first two join into 55 x 30,
  // which overlaps the third. The 400 x 280 rect is 93% of the window and becomes a whole redraw
  // with no rects listed.
  const std::vector<Case> cases = {
      {"overlapping pair", {{10, 10, 50, 50}, {40, 40, 50, 50}}, false, 1},
      {"chain that overlaps once joined", {{0, 0, 30, 30}, {25, 0, 30, 30}, {50, 20, 30, 30}}, false, 1},
      {"apart", {{0, 0, 10, 10}, {300, 200, 10, 10}}, false, 2},
      {"scattered", scattered, false, 8},
      {"most of the window", {{0, 0, 400, 280}}, true, 0},
      {"off the window", {{500, 500, 20, 20}}, false, 0},
  };
  for (const Case& t : cases) {
    const sdl::Damage d = sdl::MergeRects(t.in, kWindow);
    EXPECT_EQ(d.whole, t.whole) << t.name;
    EXPECT_LE(d.rects.size(), t.most) << t.name;
    EXPECT_TRUE(Disjoint(d.rects)) << t.name;
    // Samples the first and last pixel of each input, hence the minus one. Corners off the window
    // are skipped, as nothing there needs drawing.
    for (const SDL_Rect& in : t.in)
      for (const SDL_Point p : {SDL_Point{in.x, in.y}, SDL_Point{in.x + in.w - 1, in.y + in.h - 1}})
        if (SDL_PointInRect(&p, &kWindow)) {
          EXPECT_TRUE(Covered(d, p.x, p.y)) << t.name;
        }
  }
}

using SdlRegionRedraw = SdlFixture;

// A few frames of motion, each drawn region by region, end as the last frame drawn whole.
TEST_F(SdlRegionRedraw, FramesDrawnByRegionMatchTheWholeFrame) {
  // Depends on step alone, so both backends get identical frames. Each step moves the rounded rect
  // 7 pixels right and the circle 5 up and changes the number, while the backdrop and the dark box
  // stay still.
  const auto FrameAt = [](int step) {
    DrawList list;
    list.clear = Color::Hex(0x2050A0);
    list.cmds.push_back(Box(0, 0, 400, 300, Color::Hex(0xF0E8D0)));
    list.cmds.push_back(
        DrawCmd::ShapeAt(ShapeKind::RoundRect, {20.f + step * 7, 30, 120, 80}, Color::Hex(0xE03020), 24));
    // Translucent on purpose: blending it again over its own old pixels would change the colour
    // and show up in the comparison.
    list.cmds.push_back(
        DrawCmd::ShapeAt(ShapeKind::Circle, {250, 150.f - step * 5, 60, 60}, Color::Hex(0x30A050).WithAlpha(160)));
    list.cmds.push_back(DrawCmd::TextAt(std::to_string(step), {200, 220, 120, 60}, Colors::Black, 40));
    list.cmds.push_back(Box(300, 20, 60, 60, Color::Hex(0x202020)));
    return list;
  };
  for (int step = 0; step < 6; ++step) be->Present(FrameAt(step));
  // Leaves room for two of the six frames to be drawn whole, such as the first, which has no frame
  // before it to compare with.
  EXPECT_GE(be->RegionPresents(), 4);
  EXPECT_LT(be->PixelsPresented(), std::int64_t(6) * 400 * 300);
  // Shows the step that is already up, after the counters above were read, so this extra shot
  // cannot affect them.
  const Picture regions = Shoot(FrameAt(5), "regions");

  SdlOptions o;
  o.app = game::AppDescription();
  o.offscreen = true;
  o.windowSize = kScreen;
  o.audio = false;
  // The reference backend repaints everything each time; the zero RegionPresents below confirms
  // that it did.
  o.fullRedraw = true;
  auto whole = SdlBackend::Create(o, log);
  ASSERT_TRUE(whole);
  for (int step = 0; step < 6; ++step) whole->Present(FrameAt(step));
  EXPECT_EQ(whole->RegionPresents(), 0);
  const std::string path = TempPath("whole.png");
  ASSERT_TRUE(whole->SaveScreenshot(path));
  const Picture full(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(regions.ok() && full.ok());
  int differ = 0;
  for (int y = 0; y < full.h(); ++y)
    for (int x = 0; x < full.w(); ++x) differ += !(regions.At(x, y) == full.At(x, y));
  EXPECT_EQ(differ, 0);
}

TEST_F(SdlRegionRedraw, AChangeHiddenUnderACoverPresentsNothing) {
  DrawList list;
  list.cmds = {Box(10, 10, 40, 40), Box(0, 0, 400, 300, Colors::Black), Box(100, 100, 20, 20)};
  be->Present(list);
  // Taken after the first frame, so the checks below count only what each later change adds.
  const int presents = be->Presents();
  list.cmds[0] = Box(60, 60, 40, 40, Colors::White);  // behind the cover
  be->Present(list);
  EXPECT_EQ(be->Presents(), presents);
  list.cmds[2] = Box(120, 100, 20, 20);  // in front of it
  be->Present(list);
  EXPECT_EQ(be->Presents(), presents + 1);
  // The list is unchanged, so without this call nothing would need drawing. With it the next
  // Present must paint all 400 x 300 = 120000 pixels.
  be->RedrawWhole();
  const std::int64_t before = be->PixelsPresented();
  be->Present(list);
  EXPECT_EQ(be->PixelsPresented() - before, std::int64_t(400) * 300);
}

}  // namespace
}  // namespace nb::test
