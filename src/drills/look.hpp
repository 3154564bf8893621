// The drills' building blocks in the game's look: big rounded buttons, large centred texts,
// cards, and the right / wrong marks that differ in shape (✔ ring, ✘ cross badge) as well as in
// colour. Every layout.cpp of the mode folders builds from these, in reference pixels
// (1080 x 1920, y down).
#pragma once
#include <functional>
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace drills::look {

inline constexpr nb::Color kInk = nb::Color::Hex(0x3A3550);      // body text, the shell's ink
inline constexpr nb::Color kCard = nb::Color::Hex(0xFFFFFF);     // question cards
inline constexpr nb::Color kRight = nb::Color::Hex(0x2E7D32);    // right marks
inline constexpr nb::Color kRightRing = nb::Color::Hex(0x9BFF4A);  // bright, to stand out on green
inline constexpr nb::Color kWrong = nb::Color::Hex(0xC62828);    // wrong marks
inline constexpr nb::Color kSelect = nb::Color::Hex(0xFFC400);   // selection highlight
inline constexpr nb::Color kShadow{0, 0, 0, 40};
inline constexpr const char* kTick = "✔";
inline constexpr const char* kCross = "✘";
inline constexpr float kTopReserve = 250;
inline constexpr float kReferenceWidth = 1080;  // the panel's title and Back button sit above this

// A drawn symbol (✔, ✘) that is not a Text: reading an option's text gives its number, not the
// glyph of a mark it carries.
class Glyph : public nb::Graphic {
 public:
  Glyph() { raycastTarget = false; }
  std::string symbol;
  float fontSize = 60;
  void Draw(nb::DrawContext& ctx) const override;
};

// A child placed by its centre (x, y) from the parent's top-left corner, with size (w, h), as laid
// out at the reference width; it keeps its place relative to the parent's centre.
nb::GameObject& Box(nb::GameObject& parent, const std::string& name, float x, float y, float w, float h);
// A child that fills its parent.
nb::GameObject& Fill(nb::GameObject& parent, const std::string& name, float inset = 0);

nb::Image& AddImage(nb::GameObject& o, nb::Color colour, float radius = 36, bool raycast = false);
nb::Text& AddText(nb::GameObject& o, const std::string& text, float size, nb::Color colour,
                  bool bold = true);

// A card with a soft shadow behind it, for questions and counters.
nb::GameObject& Card(nb::GameObject& parent, const std::string& name, float x, float y, float w,
                     float h, nb::Color colour = kCard, float radius = 48);
// A text filling a new child; returns the Text.
nb::Text& Label(nb::GameObject& parent, const std::string& name, const std::string& text,
                float size, nb::Color colour, bool bold = true);
// A rounded button with a scene-bound click. Its child 0 "Face" holds the shadow and surface;
// callers add their own children (labels, marks) after it.
nb::GameObject& MakeButton(nb::GameObject& parent, const std::string& name, float x, float y,
                           float w, float h, nb::Color face, std::function<void()> onClick,
                           float radius = 48);
// A button whose own Image is its face and which has no children yet, for controls whose child
// order is fixed (answer boxes, Learn strips); its shadow is a sibling behind it.
nb::GameObject& PlainButton(nb::GameObject& parent, const std::string& name, float x, float y,
                            float w, float h, nb::Color face, std::function<void()> onClick,
                            float radius = 48);
// The marks of an answer control: a full-size ring with a badge in the corner. Hidden.
nb::GameObject& RightMark(nb::GameObject& parent, float w, float h);
nb::GameObject& WrongMark(nb::GameObject& parent, float w, float h);

// Mixes a colour towards white (k > 0) or black (k < 0) by |k|.
nb::Color Shade(nb::Color c, float k);
// The face of answer buttons: the module colour a quarter darker, so their numbers read in
// white when new and in black once tapped wrong.
inline nb::Color AnswerFace(nb::Color moduleColour) { return Shade(moduleColour, -0.25f); }

}  // namespace drills::look
