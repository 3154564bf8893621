// Reads one drawn frame the way a child's eyes meet it: every text against the colour actually
// behind it, every button's edge against the page around it, and every text's pixel size.
// It works on the draw list alone (plus the buttons' rects and the backend's word on how big a
// text came out), so any screen in any language can be checked the same way.
//
// What counts as text: a Text command with letters or marks in it. A command that is colour
// pictures only (emoji) is a picture, not text: it is neither measured nor judged, since its
// colours are its own. A text mixing pictures and words is judged by its words' colour, over
// the whole box its ink covers. A text mostly hidden under something drawn later (a dimmed
// screen behind an overlay, a panel under a card) is not judged on that frame.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/draw_list.hpp"
#include "readability/colour.hpp"

namespace readability {

struct Rules {
  double textRatio = 4.5;   // text against what is behind it
  double largeRatio = 3.0;  // bold text of at least largePx
  double largePx = 24;      // at the window size the frame was drawn for
  double edgeRatio = 3.0;   // a button's edge against the page
  double smallestPx = 16;   // no text whose capitals stand lower than this
};

// How the backend drew a text: its pixel size after shrinking to fit, the height of its capitals
// at that size (what a ruler on the screen reads as the text's height), its ink's screen box,
// and whether it has letters (false: pictures only). px 0: it draws nothing.
struct TextLook {
  int px = 0;
  int capPx = 0;
  nb::Rect ink;
  bool letters = true;
};
using TextMeasure = std::function<TextLook(const nb::DrawCmd&)>;

// A button as the screen shows it: a name for the report and its rect in window pixels.
struct Control {
  std::string name;
  nb::Rect rect;
};

enum class Verdict { TextContrast, TextSize, EdgeContrast };

// One reading: passed or not, with what was measured and what the rule asks.
struct Reading {
  Verdict kind = Verdict::TextContrast;
  std::string subject;  // the text, or the button's name
  double value = 0;     // ratio, or the capitals' height in pixels
  double needed = 0;
  bool ok = true;
  Color ink, under;                                       // the two colours of the worst place (contrast readings)
  std::string Describe(const std::string& screen) const;  // "home: text "Rate" is 13 px high, below 16 px"
};

struct ScreenReport {
  std::string screen;
  std::vector<Reading> readings;
  int pictures = 0;  // picture-only texts left out
  int hidden = 0;    // texts under something drawn later, left out
  std::vector<Reading> Failures() const;
};

// The colour a pixel shows once the first `before` commands are drawn (shapes and meshes; texts
// are not backgrounds). Outside the frame's stage the window shows the clear colour.
Color ColourAt(const nb::DrawList& list, nb::Vec2 pixel, std::size_t before);

ScreenReport CheckScreen(const nb::DrawList& list, const std::string& screen, const std::vector<Control>& controls,
                         const TextMeasure& measure, nb::Vec2 window, const Rules& rules = {});

}  // namespace readability
