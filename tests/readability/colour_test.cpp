// The colour arithmetic and the frame reader on frames built by hand, where the right answer is
// known from the definitions.
#include <gtest/gtest.h>

#include "readability/colour.hpp"
#include "readability/colour_vision.hpp"
#include "readability/screen_check.hpp"

namespace {

using nb::Color;
using nb::DrawCmd;
using nb::DrawList;
using nb::Rect;
using nb::ShapeKind;
using readability::Verdict;

TEST(Colour, ContrastRatiosOfKnownPairs) {
  struct Case {
    Color a, b;
    double ratio;
  };
  // Each ratio is (lighter luminance + 0.05) / (darker luminance + 0.05). White on black is 1.05 /
  // 0.05 = 21; pure red has luminance 0.2126, so white on it gives 1.05 / 0.2626 = 4.00; pure
  // green has 0.7152, so on black it gives 0.7652 / 0.05 = 15.30.
  const Case cases[] = {
      {nb::Colors::Black, nb::Colors::White, 21.0},
      {Color::Hex(0x777777), nb::Colors::White, 4.48},  // the classic grey that just misses 4.5
      {Color::Hex(0xFF0000), nb::Colors::White, 4.00},
      {Color::Hex(0x00FF00), nb::Colors::Black, 15.30},
      {Color::Hex(0x123456), Color::Hex(0x123456), 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(readability::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(readability::ContrastRatio(c.b, c.a), c.ratio, 0.01);  // order does not matter
  }
}

TEST(Colour, TranslucentColoursBlendOverWhatIsUnder) {
  // Alpha 128 of 255 keeps 127/255 of the white beneath, so each channel lands on 127. The two
  // lines after it pin the ends: alpha 255 hides what is under, alpha 0 leaves it as it was.
  EXPECT_EQ(readability::Over(Color{0, 0, 0, 128}, nb::Colors::White), (Color{127, 127, 127, 255}));
  EXPECT_EQ(readability::Over(Color{10, 20, 30, 255}, nb::Colors::White), (Color{10, 20, 30, 255}));
  EXPECT_EQ(readability::Over(Color{10, 20, 30, 0}, Color{1, 2, 3, 255}), (Color{1, 2, 3, 255}));
}

TEST(Colour, LabDistanceSeparatesHuesAndKeepsGreysTogether) {
  // Lightness runs from 0 to 100 and neither colour has any chroma, so the whole distance is the
  // lightness step.
  EXPECT_NEAR(readability::DeltaE(nb::Colors::Black, nb::Colors::White), 100.0, 0.1);
  EXPECT_NEAR(readability::ToLab(nb::Colors::White).a, 0.0, 0.05);
  EXPECT_NEAR(readability::ToLab(nb::Colors::White).b, 0.0, 0.05);
  // Hue must count as well as lightness: the pair has to lie further apart than black and white
  // do.
  EXPECT_GT(readability::DeltaE(Color::Hex(0xFF0000), Color::Hex(0x00FF00)), 100);
}

// Red and green that differ only in hue collapse for red-green deficiencies and stay apart for
// tritanopia; greys are the same for everyone.
TEST(ColourVision, RedGreenPairsCollapseOnlyForRedGreenDeficiencies) {
  const Color red = Color::Hex(0xC0504D), green = Color::Hex(0x4F8A3A);
  // The unsimulated distance is the yardstick: the limits below are shares of it, so they still
  // fit if the two colours are changed.
  const double normal = readability::DeltaE(red, green);
  for (readability::Deficiency d : readability::kDeficiencies) {
    const double seen = readability::DeltaE(readability::Simulate(red, d), readability::Simulate(green, d));
    SCOPED_TRACE(std::string(readability::NameOf(d)));
    if (d == readability::Deficiency::Tritanopia)
      EXPECT_GT(seen, 0.5 * normal);
    else
      EXPECT_LT(seen, 0.4 * normal);
    const Color grey = Color::Hex(0x808080);
    EXPECT_LE(readability::DeltaE(readability::Simulate(grey, d), grey), 1.0);
  }
}

// A measure that draws every text at its command's size and inks its whole box.
readability::TextLook BoxMeasure(const DrawCmd& cmd) {
  readability::TextLook look;
  // Both sizes are cut to whole pixels, not rounded: font size 19 at scale 1 gives capitals of
  // int(13.3) = 13 px, the height the "Rate" message quotes.
  look.px = int(cmd.fontSize * cmd.xf.ScaleY());
  look.capPx = int(look.px * 0.7f);
  look.ink = {cmd.xf.tx, cmd.xf.ty, cmd.size.x, cmd.size.y};
  // rfind with position 0 can match only at the very start, so this is a "starts with" test; empty
  // text counts as letters.
  look.letters = cmd.text.rfind("\xF0\x9F", 0) != 0;  // a leading emoji byte: a picture
  return look;
}

// Without controls no button is judged, so the readings come from the texts alone.
readability::ScreenReport Check(const DrawList& list, const std::vector<readability::Control>& controls = {}) {
  return readability::CheckScreen(list, "hand", controls, BoxMeasure, {540, 960});
}

TEST(ScreenCheck, ColourAtBlendsTheShapesUnderAPointInOrder) {
  DrawList list;
  list.clear = Color::Hex(0xFFF6E5);
  list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Rect, {0, 0, 100, 100}, nb::Colors::White));
  list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Rect, {0, 0, 50, 100}, Color{0, 0, 0, 128}));
  list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Circle, {200, 0, 100, 100}, Color::Hex(0x0000FF)));
  list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Rect, {400, 0, 100, 100}, Color::Hex(0xFF0000), 0, 5));
  // The last argument is how many commands from the front of the list are blended: 4 takes them
  // all, while 1 stops before the translucent black.
  EXPECT_EQ(readability::ColourAt(list, {25, 50}, 4), (Color{127, 127, 127, 255}));
  EXPECT_EQ(readability::ColourAt(list, {25, 50}, 1), nb::Colors::White);  // before the dim
  EXPECT_EQ(readability::ColourAt(list, {75, 50}, 4), nb::Colors::White);
  EXPECT_EQ(readability::ColourAt(list, {250, 50}, 4), Color::Hex(0x0000FF));
  // The disc has centre (250, 50) and radius 50. This point is 47 px off on both axes, about 66 px
  // away, so it is in the shape's box but not in the disc.
  EXPECT_EQ(readability::ColourAt(list, {203, 3}, 4), Color::Hex(0xFFF6E5));   // outside the disc
  EXPECT_EQ(readability::ColourAt(list, {402, 50}, 4), Color::Hex(0xFF0000));  // on the stroke
  EXPECT_EQ(readability::ColourAt(list, {450, 50}, 4), Color::Hex(0xFFF6E5));  // inside the stroke
  // The stage now ends at x = 300. The point (450, 3) lies on the red stroke's top edge, yet the
  // clear colour is expected: shapes do not count outside the stage.
  list.stage = {0, 0, 300, 960};
  EXPECT_EQ(readability::ColourAt(list, {450, 3}, 4), Color::Hex(0xFFF6E5));
}

TEST(ScreenCheck, JudgesTextAgainstTheShapeBehindIt) {
  struct Case {
    const char* name;
    Color text, under;
    float size;
    bool bold, ok;
  };
  // White reaches about 2.1:1 on the bright orange, 4.7:1 on 0xB85A0A and 4.1:1 on 0xC0640F, so
  // regular text at size 40 still needs more than 4.1. Navy on cream has nearly 11:1, but alpha 90
  // leaves only about 35% of the navy and drops it to about 1.9:1.
  const Case cases[] = {
      {"white on orange, small", nb::Colors::White, Color::Hex(0xFF9A3C), 20, true, false},
      {"white on orange, large bold", nb::Colors::White, Color::Hex(0xFF9A3C), 40, true, false},
      {"white on deep orange, large bold", nb::Colors::White, Color::Hex(0xB85A0A), 40, true, true},
      {"white on deep orange, large but regular", nb::Colors::White, Color::Hex(0xC0640F), 40, false, false},
      {"navy on cream", Color::Hex(0x3A3550), Color::Hex(0xFFF6E5), 20, false, true},
      {"translucent navy on cream", Color::Hex(0x3A3550, 90), Color::Hex(0xFFF6E5), 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    // The shape reaches 20 px past the text box on every side, so the list's clear colour, left
    // unset here, has no part in the result.
    list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::RoundRect, {100, 100, 300, 120}, c.under, 20));
    list.cmds.push_back(DrawCmd::TextAt("Subtraction", {120, 120, 260, 80}, c.text, c.size, c.bold));
    const auto report = Check(list);
    // One text gives two readings, contrast first. Size 20 makes capitals of only 14 px, so the
    // case's ok is held against the contrast reading alone.
    ASSERT_EQ(report.readings.size(), 2u);
    EXPECT_EQ(report.readings[0].kind, Verdict::TextContrast);
    EXPECT_EQ(report.readings[0].ok, c.ok) << report.readings[0].Describe("hand");
  }
}

TEST(ScreenCheck, ReportsSmallTextPicturesAndHiddenTexts) {
  DrawList list;
  list.clear = nb::Colors::White;
  list.cmds.push_back(DrawCmd::TextAt("Rate", {0, 0, 100, 30}, Color::Hex(0x3A3550), 19));  // capitals 13 px
  // White on white would fail on contrast if it were judged, so the single failure expected below
  // also shows that pictures are left out.
  list.cmds.push_back(DrawCmd::TextAt("\xF0\x9F\x8E\xAE", {0, 100, 100, 100}, nb::Colors::White, 60));  // 🎮
  list.cmds.push_back(DrawCmd::TextAt("Behind", {0, 300, 100, 40}, Color::Hex(0x3A3550), 30));
  // Drawn after "Behind" and over its whole box, so that text counts as hidden although the cover
  // is translucent. "Rate" ends at y = 30, well above it.
  list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Rect, {0, 250, 540, 200}, Color{0, 0, 0, 150}));
  const auto report = Check(list);
  EXPECT_EQ(report.pictures, 1);
  EXPECT_EQ(report.hidden, 1);
  const auto failures = report.Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].kind, Verdict::TextSize);
  // The screen name comes from the argument to Describe, not from the "hand" that Check passes in.
  EXPECT_EQ(failures[0].Describe("home"), "home: text \"Rate\" is 13 px high, below 16 px");
}

TEST(ScreenCheck, ButtonEdgesAgainstThePageAroundThem) {
  struct Case {
    const char* name;
    Color page, face;
    float outline;  // 0: no stroke; else a stroke of this colour
    Color stroke;
    bool ok;
  };
  // Against the cream page, white has about 1.1:1 and bright orange about 2:1, while the navy
  // stroke and the deep green both reach about 4.9:1.
  const Case cases[] = {
      {"white on cream", Color::Hex(0xFFF6E5), nb::Colors::White, 0, {}, false},
      {"white on cream with a navy stroke", Color::Hex(0xFFF6E5), nb::Colors::White, 4, Color::Hex(0x6E6887), true},
      {"deep green on cream", Color::Hex(0xFFF6E5), Color::Hex(0x2A7A3B), 0, {}, true},
      {"bright orange on cream", Color::Hex(0xFFF6E5), Color::Hex(0xFF9A3C), 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.clear = c.page;
    const Rect r{100, 100, 200, 100};
    // Drawn before the face, which covers its top 10 px; the other 14 px show below the button, so
    // its lower edge borders grey instead of the page.
    list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Rect, {110, 190, 180, 24}, Color::Hex(0x999999)));  // ledge
    list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::RoundRect, r, c.face, 30));
    // Same rectangle as the face and drawn later, so the stroke lies on top and becomes the colour
    // that meets the page.
    if (c.outline > 0) list.cmds.push_back(DrawCmd::ShapeAt(ShapeKind::RoundRect, r, c.stroke, 30, c.outline));
    const auto report = Check(list, {{"Rate", r}});
    ASSERT_EQ(report.readings.size(), 1u);
    EXPECT_EQ(report.readings[0].kind, Verdict::EdgeContrast);
    EXPECT_EQ(report.readings[0].ok, c.ok) << report.readings[0].Describe("hand");
  }
  // A button that draws no face of its own has no edge to judge.
  DrawList bare;
  EXPECT_TRUE(Check(bare, {{"Bare", {0, 0, 100, 100}}}).readings.empty());
}

}  // namespace
