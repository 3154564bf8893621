/*
 * Builds the right and wrong marks from one recipe: an outlined ring, a badge placed on it and a
 * Glyph filling the badge. The ring is the parent of the rest, so activating the returned object
 * shows the whole mark.
 */
#include "kit/marks.hpp"

#include <cmath>

namespace kit {

void Glyph::Draw(nb::DrawContext& ctx) const {
  if (symbol.empty() || color.a == 0) return;
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Text);
  c.color = ctx.Fade(color);
  c.text = symbol;
  c.fontSize = fontSize;
  c.bold = true;
}

Glyph& AddGlyph(nb::GameObject& parent, const char* symbol, float size) {
  Glyph& g = Fill(parent, "Glyph").AddComponent<Glyph>();
  g.symbol = symbol;
  g.fontSize = size;
  g.color = nb::Colors::White;
  return g;
}

namespace {
nb::GameObject& Mark(nb::GameObject& parent, const char* name, nb::Color colour, nb::Color ringColour,
                     const char* glyph, float w, float h, nb::ShapeKind badgeShape) {
  nb::GameObject& ring = Fill(parent, name, -6);
  nb::Image& rim = Paint(ring, ringColour, 54);
  rim.outline = 12;
  // The ring reaches 6 out on both sides, hence w + 12 for its width. A 200 x 100 control gets a
  // badge of 60 centred at (191, 21) in the ring, near its top right corner.
  const float d = std::fmin(110.f, std::fmin(w, h) * 0.6f);
  nb::GameObject& badge = PlaceCentred(ring, "Badge", w + 12 - d * 0.35f, d * 0.35f, d, d);
  Paint(badge, colour, badgeShape == nb::ShapeKind::Circle ? 0 : 24, false, badgeShape);
  AddGlyph(badge, glyph, d * 0.62f);
  ring.SetActive(false);
  return ring;
}
}  // namespace

// Right is a round badge with a tick, wrong a square badge with a cross: the two differ even
// for a child who cannot tell green from red.
nb::GameObject& RightMark(nb::GameObject& parent, float w, float h) {
  return Mark(parent, "RightMark", theme::Right, theme::RightRing, kTick, w, h, nb::ShapeKind::Circle);
}
nb::GameObject& WrongMark(nb::GameObject& parent, float w, float h) {
  return Mark(parent, "WrongMark", theme::Wrong, theme::Wrong, kCross, w, h, nb::ShapeKind::RoundRect);
}

nb::Color Shade(nb::Color c, float k) {
  auto mix = [k](std::uint8_t v) {
    const float target = k > 0 ? 255.f : 0.f;
    return std::uint8_t(std::lround(float(v) + (target - float(v)) * std::fabs(k)));
  };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

}  // namespace kit
