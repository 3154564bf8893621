// Right and wrong in the game's look: marks that differ in shape (round ✔ badge and ring, square
// ✘ badge) as well as in colour, the symbol drawn without being a Text, and the shades the
// answer faces are mixed from.
#pragma once
#include <string>

#include "kit/layout.hpp"
#include "platform/ui/canvas.hpp"

namespace kit {

// A drawn symbol (✔, ✘) that is not a Text: reading an option's text gives its number, not the
// glyph of a mark it carries.
class Glyph : public nb::Graphic {
 public:
  Glyph() { raycastTarget = false; }
  std::string symbol;
  float fontSize = 60;
  void Draw(nb::DrawContext& ctx) const override;
};

// A white Glyph filling a new child "Glyph" of `parent`.
Glyph& AddGlyph(nb::GameObject& parent, const char* symbol, float size);

// The marks of an answer control: a full-size ring with a badge in the corner. Hidden.
nb::GameObject& RightMark(nb::GameObject& parent, float w, float h);
nb::GameObject& WrongMark(nb::GameObject& parent, float w, float h);

// Mixes a colour towards white (k > 0) or black (k < 0) by |k|.
nb::Color Shade(nb::Color c, float k);
// The face of answer buttons: the module colour itself, whose luminance sits where white (a new
// number) and black (a number tapped wrong) both read on it at about 4.5:1.
inline nb::Color AnswerFace(nb::Color moduleColour) { return moduleColour; }

}  // namespace kit
