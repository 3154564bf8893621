// What the sdl backend draws, read back from its PNG screenshots.
#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "sdl_fixture.hpp"

namespace nb::test {
namespace {

constexpr Color kBackground = Color::Hex(0x2050A0);
constexpr Color kRed = Color::Hex(0xE03020);

// Ink = pixels that differ from the background; their bounding box and count.
struct Ink {
  int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  double cx = 0, cy = 0;
};
Ink FindInk(const Picture& p, Color background, Rect within = {0, 0, 1e9f, 1e9f}) {
  Ink ink;
  for (int y = 0; y < p.h(); ++y)
    for (int x = 0; x < p.w(); ++x) {
      if (!within.Contains({x + 0.5f, y + 0.5f}) || ColorDistance(p.At(x, y), background) < 30) continue;
      ++ink.count;
      ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
      ink.cx += x, ink.cy += y;
    }
  if (ink.count) ink.cx /= ink.count, ink.cy /= ink.count;
  return ink;
}

using SdlRender = SdlFixture;

TEST_F(SdlRender, RoundedRectAndMathTextLandWhereTheyShould) {
  DrawList list;
  list.clear = kBackground;
  list.cmds.push_back(Shape(ShapeKind::RoundRect, {20, 20, 360, 160}, kRed, 40));
  list.cmds.push_back(Text("√ ÷ × ✔ ✘", {90, 60, 220, 80}, Colors::White, 50));
  const Picture pic = Shoot(list, "shape_text");
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.At(40, 100), kRed);      // inside the shape, left of the text
  EXPECT_EQ(pic.At(200, 170), kRed);     // inside, below the text
  EXPECT_EQ(pic.At(5, 5), kBackground);  // outside
  EXPECT_EQ(pic.At(200, 250), kBackground);
  EXPECT_EQ(pic.At(24, 24), kBackground);  // cut away by the rounded corner
  // The text is white ink over the shape, inside its rect.
  const Ink ink = FindInk(pic, kRed, {60, 25, 280, 150});  // the shape without its rim
  EXPECT_GT(ink.count, 400);
  EXPECT_GE(ink.x0, 90);
  EXPECT_LE(ink.x1, 310);
  // Antialiased corner without a dark fringe: every pixel on the diagonal through the corner is a
  // blend between background and red, and some are strictly between.
  int blended = 0;
  for (int i = 20; i < 50; ++i) {
    const Color c = pic.At(i, i);
    for (auto [v, a, b] :
         {std::tuple{c.r, kBackground.r, kRed.r}, {c.g, kBackground.g, kRed.g}, {c.b, kBackground.b, kRed.b}}) {
      EXPECT_GE(v + 2, std::min(a, b)) << "dark fringe at " << i;
      EXPECT_LE(v, std::max(a, b) + 2) << "bright fringe at " << i;
    }
    if (!(c == kBackground) && !(c == kRed)) ++blended;
  }
  EXPECT_GE(blended, 1);
}

// Check and cross marks are not in Andika: they must come from the fallback face, so each draws
// its own glyph rather than the missing-glyph box a private-use code point gets.
TEST_F(SdlRender, SymbolsMissingFromTheMainFaceDrawRealGlyphs) {
  const char* symbols[] = {"√", "÷", "×", "✔", "✘", "\xee\x80\x80" /* U+E000, in no font */};
  DrawList list;
  list.clear = Colors::White;
  for (int i = 0; i < 6; ++i) list.cmds.push_back(Text(symbols[i], {i * 60.f + 10, 100, 60, 60}, Colors::Black, 48));
  const Picture pic = Shoot(list, "symbols");
  ASSERT_TRUE(pic.ok());
  auto cell = [&](int i) {
    std::vector<bool> bits;
    for (int y = 100; y < 160; ++y)
      for (int x = i * 60 + 10; x < i * 60 + 70; ++x) bits.push_back(ColorDistance(pic.At(x, y), Colors::White) > 200);
    return bits;
  };
  const auto missing = cell(5);
  for (int i = 0; i < 5; ++i) {
    const auto bits = cell(i);
    EXPECT_GT(std::count(bits.begin(), bits.end(), true), 20) << symbols[i];
    EXPECT_NE(bits, missing) << symbols[i] << " drew the missing-glyph box";
  }
}

// Joiners, variation selectors and soft hyphens have no glyph of their own: the gear with its
// emoji selector (the settings button) and a number with a zero-width space draw as without.
TEST_F(SdlRender, MarksWithoutGlyphsDrawNothing) {
  const std::pair<const char*, const char*> pairs[] = {{"\xE2\x9A\x99", "\xE2\x9A\x99\xEF\xB8\x8F"},
                                                       {"12 + 3",
                                                        "1\xE2\x80\x8B"
                                                        "2 + \xC2\xAD"
                                                        "3"}};
  for (const auto& [bare, marked] : pairs) {
    DrawList list;
    list.clear = Colors::White;
    list.cmds = {Text(bare, {20, 50, 360, 200}, Colors::Black, 120)};
    const Picture a = Shoot(list, "bare");
    list.cmds[0].text = marked;
    const Picture b = Shoot(list, "marked");
    ASSERT_TRUE(a.ok() && b.ok());
    int differ = 0, inked = 0;
    for (int y = 0; y < a.h(); ++y)
      for (int x = 0; x < a.w(); ++x) {
        differ += a.At(x, y) != b.At(x, y);
        inked += a.At(x, y) != Colors::White;
      }
    EXPECT_GT(inked, 500) << bare;
    EXPECT_EQ(differ, 0) << bare;
  }
}

TEST_F(SdlRender, ShapesFillStrokeAndTurn) {
  struct Case {
    const char* name;
    DrawCmd cmd;
    Vec2i inked, clear;  // a point that takes the colour, one that stays background
    Color want = kRed;   // the colour at the inked point
  };
  DrawCmd turned = Shape(ShapeKind::Rect, {0, 0, 200, 40}, kRed);
  turned.xf = Affine2D::Translate(200, 150) * Affine2D::Rotate(90) * Affine2D::Translate(-100, -20);
  DrawCmd mesh;
  mesh.kind = DrawCmd::Kind::Mesh;
  mesh.vertices = {{{100, 100}, kRed}, {{300, 100}, kRed}, {{100, 250}, kRed}};
  mesh.indices = {0, 1, 2};
  const Case cases[] = {
      {"rect", Shape(ShapeKind::Rect, {100, 100, 200, 100}, kRed), {110, 110}, {90, 150}},
      {"outline keeps its middle",
       Shape(ShapeKind::RoundRect, {100, 100, 200, 100}, kRed, 20, 6),
       {200, 102},
       {200, 150}},
      {"circle", Shape(ShapeKind::Circle, {100, 50, 200, 200}, kRed), {200, 150}, {105, 55}},
      {"rect turned a quarter", turned, {200, 60}, {120, 150}},
      {"mesh", mesh, {120, 120}, {280, 230}},
      {"rounded rect hanging off the left edge",
       Shape(ShapeKind::RoundRect, {-100, 100, 300, 100}, kRed, 40),
       {150, 150},
       {197, 102}},
      {"large translucent fill",
       Shape(ShapeKind::Rect, {0, 0, 400, 200}, kRed.WithAlpha(128)),
       {300, 150},
       {300, 250},
       Color{uint8_t((kRed.r + kBackground.r) / 2), uint8_t((kRed.g + kBackground.g) / 2),
             uint8_t((kRed.b + kBackground.b) / 2)}},
      {"translucent rounded",
       Shape(ShapeKind::RoundRect, {50, 50, 300, 200}, kRed.WithAlpha(128), 30),
       {60, 150},
       {52, 52},
       Color{uint8_t((kRed.r + kBackground.r) / 2), uint8_t((kRed.g + kBackground.g) / 2),
             uint8_t((kRed.b + kBackground.b) / 2)}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.clear = kBackground;
    list.cmds.push_back(c.cmd);
    const Picture pic = Shoot(list, "shape_case");
    ASSERT_TRUE(pic.ok());
    EXPECT_LE(ColorDistance(pic.At(c.inked.x, c.inked.y), c.want), 6) << c.name;
    EXPECT_EQ(pic.At(c.clear.x, c.clear.y), kBackground) << c.name;
  }
}

TEST_F(SdlRender, TextShrinksToStayInsideItsRect) {
  struct Case {
    const char* text;
    Rect box;
    float fontSize;
  };
  const Case cases[] = {
      {"a sentence far too long for this little box", {50, 50, 200, 60}, 60},
      {"12\n34\n56", {150, 100, 100, 60}, 50},
      {"Tall", {100, 200, 200, 20}, 90},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.clear = Colors::White;
    list.cmds.push_back(Text(c.text, c.box, Colors::Black, c.fontSize));
    const Picture pic = Shoot(list, "fit");
    ASSERT_TRUE(pic.ok());
    const Ink ink = FindInk(pic, Colors::White);
    ASSERT_GT(ink.count, 50) << c.text;
    EXPECT_GE(ink.x0, c.box.x) << c.text;
    EXPECT_GE(ink.y0, c.box.y) << c.text;
    EXPECT_LT(ink.x1, c.box.x + c.box.w) << c.text;
    EXPECT_LT(ink.y1, c.box.y + c.box.h) << c.text;
  }
}

// A half turn keeps the text in its rect and puts left-aligned ink on the right.
TEST_F(SdlRender, TextTurnedHalfWayStaysInItsRect) {
  const Rect box{100, 100, 200, 60};
  DrawCmd upright = Text("Ab", box, Colors::Black, 40, HAlign::Left);
  DrawCmd turned = upright;
  turned.xf = Affine2D::Translate(box.x + box.w / 2, box.y + box.h / 2) * Affine2D::Rotate(180) *
              Affine2D::Translate(-box.w / 2, -box.h / 2);
  DrawList list;
  list.clear = Colors::White;
  list.cmds = {upright};
  const Ink before = FindInk(Shoot(list, "upright"), Colors::White);
  list.cmds = {turned};
  const Ink after = FindInk(Shoot(list, "turned"), Colors::White);
  ASSERT_GT(after.count, 50);
  EXPECT_GE(after.x0, box.x);
  EXPECT_GE(after.y0, box.y);
  EXPECT_LT(after.x1, box.x + box.w);
  EXPECT_LT(after.y1, box.y + box.h);
  const Vec2 mid = box.Center();
  EXPECT_LT(before.cx, mid.x - 40);
  EXPECT_NEAR(after.cx, 2 * mid.x - before.cx, 3);
  EXPECT_NEAR(after.cy, 2 * mid.y - before.cy, 3);
  EXPECT_NEAR(after.count, before.count, before.count / 10);
}

// Quarter turns draw on the upright path from turned pixels: each turn must land every pixel of
// the upright picture where the turn puts it (a side swap or a turn the wrong way shows at once,
// the text is not symmetric). Shapes and text are checked apart, each with a pixel of slack for
// rounding an odd size about the centre.
TEST_F(SdlRender, QuarterTurnsDrawTheUprightPictureTurned) {
  const Vec2 c{200, 150};
  const Rect box{120, 100, 160, 100};
  const std::vector<DrawCmd> scenes[] = {
      {Shape(ShapeKind::RoundRect, box, kRed, 24, 6), Shape(ShapeKind::Circle, {130, 110, 30, 30}, Colors::White)},
      {Text("Ab7", {150, 110, 120, 80}, Colors::White, 56, HAlign::Left)}};
  auto frame = [&](const std::vector<DrawCmd>& scene, int turns) {
    DrawList list;
    list.clear = kBackground;
    const Affine2D xf =
        Affine2D::Translate(c.x, c.y) * Affine2D::Rotate(90.f * turns) * Affine2D::Translate(-box.w / 2, -box.h / 2);
    for (DrawCmd cmd : scene) {
      const Vec2 at = cmd.xf.Apply({0, 0});
      cmd.xf = xf * Affine2D::Translate(at.x - box.x, at.y - box.y);
      list.cmds.push_back(cmd);
    }
    return Shoot(list, "quarter");
  };
  for (const auto& scene : scenes) {
    const Picture upright = frame(scene, 0);
    ASSERT_TRUE(upright.ok());
    for (int turns = 1; turns < 4; ++turns) {
      const Picture pic = frame(scene, turns);
      ASSERT_TRUE(pic.ok());
      int best = 1 << 30, inked = 0;
      for (int sy = -1; sy <= 1; ++sy)
        for (int sx = -1; sx <= 1; ++sx) {
          int wrong = 0;
          inked = 0;
          for (int y = int(box.y) - 4; y < int(box.y + box.h) + 4; ++y)
            for (int x = int(box.x) - 4; x < int(box.x + box.w) + 4; ++x) {
              const int tx = turns == 1 ? 349 - y : turns == 2 ? 399 - x : y + 50;
              const int ty = turns == 1 ? x - 50 : turns == 2 ? 299 - y : 349 - x;
              const Color want = upright.At(x, y);
              inked += !(want == kBackground);
              wrong += ColorDistance(pic.At(tx + sx, ty + sy), want) > 40;
            }
          best = std::min(best, wrong);
        }
      EXPECT_LT(best, inked / 100) << scene.front().text << " " << turns << " quarter turns";
    }
  }
}

// Only an opaque upright rect over the whole screen hides what was drawn before it (the frame
// then starts at it); anything short of that must leave the earlier ink showing.
TEST_F(SdlRender, OnlyAFullOpaqueBackdropHidesEarlierCommands) {
  const Color blue = Color::Hex(0x3060F0);
  const Rect full{0, 0, float(kScreen.x), float(kScreen.y)};
  DrawCmd turned = Shape(ShapeKind::Rect, full, blue);
  turned.xf = Affine2D::Translate(full.w, full.h) * Affine2D::Rotate(180);
  struct Case {
    const char* name;
    DrawCmd backdrop;
    bool hides;
  };
  const Case cases[] = {
      {"opaque full rect", Shape(ShapeKind::Rect, full, blue), true},
      {"a pixel short", Shape(ShapeKind::Rect, {0, 0, full.w - 1, full.h}, blue), false},
      {"translucent", Shape(ShapeKind::Rect, full, blue.WithAlpha(200)), false},
      {"outline", Shape(ShapeKind::Rect, full, blue, 0, 4), false},
      {"rounded", Shape(ShapeKind::RoundRect, full, blue, 40), false},
      {"turned half way", turned, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.clear = Colors::White;
    list.cmds = {Shape(ShapeKind::Rect, full, kRed), c.backdrop};
    const Picture pic = Shoot(list, "backdrop");
    ASSERT_TRUE(pic.ok());
    EXPECT_LT(ColorDistance(pic.At(200, 1), blue), 120) << c.name;  // the backdrop shows
    int red = 0;
    for (int y = 0; y < pic.h(); ++y)
      for (int x = 0; x < pic.w(); ++x) red += ColorDistance(pic.At(x, y), blue) > 8;
    EXPECT_EQ(red > 0, !c.hides) << c.name;
  }
}

// A new scene lets the old one's texts and shapes go before it draws: a splash's big picture
// never sits beside the first frame of the screen after it.
TEST_F(SdlRender, ANewSceneDropsWhatTheOldOneCached) {
  DrawList splash;
  splash.clear = kBackground;
  splash.cmds = {Shape(ShapeKind::Circle, {40, 20, 240, 240}, kRed), Text("Numbloom", {20, 200, 300, 90}, kRed, 80)};
  DrawList home;
  home.clear = kBackground;
  home.cmds = {Shape(ShapeKind::RoundRect, {20, 20, 120, 60}, kRed, 20),
               Text("Play", {20, 20, 120, 60}, Colors::White, 30)};
  be->Present(splash);
  const std::size_t splashBytes = be->CachedBytes();
  be->SceneChanged();
  be->RedrawWhole();
  const Picture first = Shoot(home, "home after the splash");
  ASSERT_TRUE(first.ok());
  EXPECT_LT(be->CachedBytes(), splashBytes / 2) << "the splash's circle and title stayed cached";
  be->RedrawWhole();
  const Picture again = Shoot(home, "home again");
  ASSERT_TRUE(again.ok());
  int differ = 0;
  for (int y = 0; y < first.h(); ++y)
    for (int x = 0; x < first.w(); ++x) differ += ColorDistance(first.At(x, y), again.At(x, y)) != 0;
  EXPECT_EQ(differ, 0) << "what is drawn again from scratch is what was drawn";
}

// A text and a button growing every frame (a scale tween) draw from a few ladder sizes instead
// of a new texture per frame, and the frame after they stop is exactly what a still screen shows.
TEST_F(SdlRender, ScaleTweensReuseLadderSizesAndSettleExact) {
  const Vec2 c{200, 150};
  auto frame = [&](float scale) {
    DrawList list;
    list.clear = kBackground;
    const Affine2D xf = Affine2D::Translate(c.x, c.y) * Affine2D::Scale(scale, scale) * Affine2D::Translate(-90, -40);
    DrawCmd button = Shape(ShapeKind::RoundRect, {0, 0, 180, 80}, kRed, 30);
    DrawCmd text = Text("12 + 7 = ?", {0, 0, 180, 80}, Colors::White, 40);
    button.xf = text.xf = xf;
    list.cmds = {button, text};
    return list;
  };
  const DrawList still = frame(1.5f);
  const Picture exact = Shoot(still, "still");  // a screen that starts at rest draws exact
  ASSERT_TRUE(exact.ok());
  const std::size_t restBytes = be->CachedBytes();
  for (int i = 0; i <= 40; ++i) {
    be->Present(frame(1.f + i * 0.0125f));
    // Moving from its second frame on; the last size is the still one, already exact.
    if (i > 0 && i < 40) {
      EXPECT_TRUE(be->DrewApproximation()) << i;
    }
  }
  // Forty sizes from 1x to 1.5x: a handful of rungs, not forty textures (the rungs' corners are
  // textures, the still frame's a quarter mask of a byte a pixel, hence the wider factor).
  EXPECT_LT(be->CachedBytes(), restBytes * 12);
  be->Present(still);  // the tween's end, then one more frame of the same list
  be->Present(still);
  EXPECT_FALSE(be->DrewApproximation());
  const Picture settled = Shoot(still, "settled");
  ASSERT_TRUE(settled.ok());
  int differ = 0;
  for (int y = 0; y < settled.h(); ++y)
    for (int x = 0; x < settled.w(); ++x) differ += !(settled.At(x, y) == exact.At(x, y));
  EXPECT_EQ(differ, 0);
}

// A translucent shape is not blended where a later opaque fill paints over it, and only there:
// its edge past the cover still shows, and covers drawn earlier or translucent hide nothing.
TEST_F(SdlRender, TranslucentShapesSkipOnlyWhatLaterOpaqueFillsCover) {
  const Color shade = Colors::Black.WithAlpha(128);
  const auto mix = [](Color top, Color under) {
    return Color{uint8_t((top.r + under.r) / 2), uint8_t((top.g + under.g) / 2), uint8_t((top.b + under.b) / 2)};
  };
  const DrawCmd shadow = Shape(ShapeKind::RoundRect, {50, 60, 300, 200}, shade, 30);
  const DrawCmd button = Shape(ShapeKind::RoundRect, {50, 50, 300, 200}, kRed, 30);
  DrawCmd glass = button;
  glass.color = kRed.WithAlpha(128);
  struct Case {
    const char* name;
    std::vector<DrawCmd> cmds;
    Color middle, ledge;  // at (200, 150) and just below the button, (200, 255)
  };
  const Case cases[] = {
      {"shadow under its button", {shadow, button}, kRed, mix(Colors::Black, kBackground)},
      {"button under the shadow", {button, shadow}, mix(Colors::Black, kRed), mix(Colors::Black, kBackground)},
      {"translucent cover",
       {shadow, glass},
       mix(kRed, mix(Colors::Black, kBackground)),
       mix(Colors::Black, kBackground)},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.clear = kBackground;
    list.cmds = c.cmds;
    const Picture pic = Shoot(list, "cover");
    ASSERT_TRUE(pic.ok());
    EXPECT_LE(ColorDistance(pic.At(200, 150), c.middle), 8) << c.name;
    EXPECT_LE(ColorDistance(pic.At(200, 255), c.ledge), 8) << c.name;
    EXPECT_LE(ColorDistance(pic.At(52, 150), pic.At(200, 150)), 8) << c.name;  // the same across the band
  }
}

// Fills write the window's pixels directly: after the window changes size they must land in
// the new surface, edge to edge, not in the old one.
TEST_F(SdlRender, FillsFollowTheWindowWhenItsSizeChanges) {
  SDL_SetWindowSize(be->Window(), 480, 360);
  SDL_PumpEvents();  // the renderer hears of the new size through the event queue
  ASSERT_EQ(be->ScreenSize(), (Vec2i{480, 360}));
  DrawList list;
  list.clear = kBackground;
  list.cmds = {Shape(ShapeKind::Rect, {0, 0, 240, 360}, kRed)};
  const Picture pic = Shoot(list, "resized");
  ASSERT_TRUE(pic.ok());
  ASSERT_EQ(pic.w(), 480);
  ASSERT_EQ(pic.h(), 360);
  for (Vec2i at : {Vec2i{0, 0}, Vec2i{239, 359}}) EXPECT_EQ(pic.At(at.x, at.y), kRed);
  for (Vec2i at : {Vec2i{240, 0}, Vec2i{479, 359}}) EXPECT_EQ(pic.At(at.x, at.y), kBackground);
}

TEST_F(SdlRender, EmptyTextDrawsNothingAndScreenshotNeedsAFrame) {
  EXPECT_FALSE(be->SaveScreenshot(TempPath("none.png")));
  EXPECT_TRUE(log.Contains("nothing presented yet"));
  DrawList list;
  list.clear = kBackground;
  list.cmds.push_back(Text("", {0, 0, 400, 300}, Colors::White, 40));
  const Picture pic = Shoot(list, "empty");
  EXPECT_EQ(FindInk(pic, kBackground).count, 0);
  EXPECT_FALSE(be->SaveScreenshot("/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.Contains("cannot write the file"));
}

TEST_F(SdlRender, ScreenSizeIsTheRendererOutput) {
  EXPECT_EQ(be->ScreenSize(), kScreen);
  EXPECT_EQ(be->Name(), "sdl");
}

}  // namespace
}  // namespace nb::test

namespace nb::test {
namespace {

// A runaway scale (a tween overshooting, a bad layout) must not make giant textures.
TEST_F(SdlRender, HugeShapesAndTextsStayWithinMemory) {
  DrawCmd turned = Shape(ShapeKind::RoundRect, {0, 0, 50000, 30000}, kRed, 9000);
  turned.xf = Affine2D::Translate(200, 150) * Affine2D::Rotate(30) * Affine2D::Translate(-25000, -15000);
  DrawCmd text = Text("Huge", {-70000, -70000, 80000, 80000}, Colors::White, 60000);  // off screen
  DrawList list;
  list.clear = kBackground;
  list.cmds = {Shape(ShapeKind::Circle, {-50000, -50000, 100000, 100000}, kRed), turned, text,
               Shape(ShapeKind::RoundRect, {-90000, -90000, 180000, 180000}, kRed.WithAlpha(128), 30000)};
  // A map gone bad upstream (a division by zero) draws nothing rather than garbage.
  DrawCmd broken = Shape(ShapeKind::RoundRect, {0, 0, 400, 300}, Colors::White, 20);
  broken.xf.a = std::nanf("");
  DrawCmd brokenText = Text("NaN", {0, 0, 400, 300}, Colors::White, 80);
  brokenText.xf.d = std::numeric_limits<float>::infinity();
  list.cmds.push_back(broken);
  list.cmds.push_back(brokenText);
  const Picture pic = Shoot(list, "huge");
  ASSERT_TRUE(pic.ok());
  for (Vec2i at : {Vec2i{1, 1}, Vec2i{200, 150}, Vec2i{398, 298}}) EXPECT_EQ(pic.At(at.x, at.y), kRed);
  EXPECT_LT(be->CachedBytes(), std::size_t(40) << 20);
}

// The font library keeps each glyph it drew, and a colour emoji is a picture of some 70 KB: many
// different emoji drawn in turn (a child going through the screens) hold no more memory than the
// cache of the texts themselves.
TEST_F(SdlRender, ManyDifferentEmojiHoldNoMoreThanTheirCachedTexts) {
  const auto heap = [] { return std::size_t(mallinfo2().uordblks); };
  const auto emoji = [](char32_t cp) {  // four UTF-8 bytes
    return std::string{char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)),
                       char(0x80 | (cp & 0x3F))};
  };
  DrawList list;
  list.clear = kBackground;
  list.cmds = {Text(emoji(0x1F600), {0, 0, 80, 80}, Colors::White, 60)};
  be->Present(list);  // the emoji face is open
  const std::size_t before = heap(), cachedBefore = be->CachedBytes();
  for (char32_t cp = 0x1F601; cp < 0x1F640; ++cp) {
    list.cmds = {Text(emoji(cp), {0, 0, 80, 80}, Colors::White, 60)};
    be->Present(list);
  }
  const std::size_t grown = heap() - std::min(heap(), before), cached = be->CachedBytes() - cachedBefore;
  EXPECT_LT(grown, cached + (std::size_t(1) << 20)) << "heap grew by " << grown << " for " << cached << " cached";
}

// An emoji text is kept once, as the texture drawn: not also as the pixels it was made from.
TEST_F(SdlRender, AnEmojiTextIsCachedOnce) {
  DrawList list;
  list.clear = kBackground;
  list.cmds = {Text("\xF0\x9F\x8E\xAE", {50, 50, 200, 200}, Colors::White, 160)};  // a game pad
  be->Present(list);
  const std::size_t cached = be->CachedBytes();
  const Rect ink = be->InspectText(list.cmds[0]).ink;
  const double oneCopy = double(ink.w) * double(ink.h) * 4;
  EXPECT_GT(oneCopy, 100 * 100 * 4);
  EXPECT_LT(double(cached), 1.5 * oneCopy) << cached << " bytes cached for one copy of " << oneCopy;
  be->Present(list);  // drawn again from its texture
  EXPECT_EQ(be->CachedBytes(), cached);
}

}  // namespace
}  // namespace nb::test

namespace nb::test {
namespace {

// The same text in another colour is the same ink in the new colour: nothing of the old colour
// is left, and the emoji of a text keep theirs.
TEST_F(SdlRender, TextRecolouredTakesOnlyTheNewColour) {
  const Color green = Color::Hex(0x20C040);
  for (const char* text : {"88 ÷ 4", "88 ⭐"}) {
    DrawList list;
    list.clear = Colors::White;
    list.cmds = {Text(text, {50, 100, 300, 100}, Colors::Black, 60)};
    Shoot(list, "black");
    list.cmds[0].color = green;
    const Picture pic = Shoot(list, "green");
    int solid = 0, dark = 0;
    for (int y = 100; y < 200; ++y)
      for (int x = 50; x < 350; ++x) {
        const Color c = pic.At(x, y);
        solid += c == green;
        dark += c.r < 15 && c.g < 15 && c.b < 15;
      }
    EXPECT_GT(solid, 300) << text;
    EXPECT_LT(dark, 5) << text;
  }
}

}  // namespace
}  // namespace nb::test
