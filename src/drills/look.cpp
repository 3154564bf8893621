#include "drills/look.hpp"

#include <cmath>

#include "platform/ui/canvas.hpp"

namespace drills::look {

void Glyph::Draw(nb::DrawContext& ctx) const {
  if (symbol.empty() || color.a == 0) return;
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Text);
  c.color = ctx.Fade(color);
  c.text = symbol;
  c.fontSize = fontSize;
  c.bold = true;
}

namespace {
void AddGlyph(nb::GameObject& parent, const char* symbol, float size) {
  Glyph& g = Fill(parent, "Glyph").AddComponent<Glyph>();
  g.symbol = symbol;
  g.fontSize = size;
  g.color = nb::Colors::White;
}
}  // namespace

namespace {
// The width a layout was drawn for: a fixed-size object's own width, a stretched one's parent
// width plus its inset, and the reference width for a panel on the canvas.
float NominalWidth(const nb::GameObject& o) {
  const nb::Transform& t = o.transform;
  if (t.anchorMin.x == t.anchorMax.x) return t.sizeDelta.x;
  const nb::GameObject* parent = o.Parent();
  const bool onCanvas = !parent || parent->GetComponent<nb::Canvas>() || !parent->Parent();
  return (onCanvas ? kReferenceWidth : NominalWidth(*parent)) + t.sizeDelta.x;
}
}  // namespace

nb::GameObject& Box(nb::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  // Anchored at the top centre of the parent: laid out for the reference width, the content
  // stays centred on a wider or narrower screen.
  const float width = NominalWidth(parent);
  nb::GameObject& o = parent.AddChild(name);
  o.transform.anchorMin = o.transform.anchorMax = {0.5f, 0};
  o.transform.pivot = {0.5f, 0.5f};
  o.transform.anchoredPosition = {x - width / 2, y};
  o.transform.sizeDelta = {w, h};
  return o;
}

nb::GameObject& Fill(nb::GameObject& parent, const std::string& name, float inset) {
  nb::GameObject& o = parent.AddChild(name);
  o.transform.Stretch(inset, inset, inset, inset);
  return o;
}

nb::Image& AddImage(nb::GameObject& o, nb::Color colour, float radius, bool raycast) {
  nb::Image& img = o.AddComponent<nb::Image>();
  img.color = colour;
  img.radius = radius;
  img.shape = radius > 0 ? nb::ShapeKind::RoundRect : nb::ShapeKind::Rect;
  img.raycastTarget = raycast;
  return img;
}

nb::Text& AddText(nb::GameObject& o, const std::string& text, float size, nb::Color colour, bool bold) {
  nb::Text& t = o.AddComponent<nb::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = colour;
  t.bold = bold;
  return t;
}

nb::GameObject& Card(nb::GameObject& parent, const std::string& name, float x, float y, float w,
                     float h, nb::Color colour, float radius) {
  nb::GameObject& shadow = Box(parent, name + "Shadow", x, y + 10, w, h);
  AddImage(shadow, kShadow, radius);
  nb::GameObject& card = Box(parent, name, x, y, w, h);
  AddImage(card, colour, radius);
  return card;
}

nb::Text& Label(nb::GameObject& parent, const std::string& name, const std::string& text,
                float size, nb::Color colour, bool bold) {
  return AddText(Fill(parent, name), text, size, colour, bold);
}

nb::GameObject& MakeButton(nb::GameObject& parent, const std::string& name, float x, float y,
                           float w, float h, nb::Color face, std::function<void()> onClick,
                           float radius) {
  // The button object takes the press; its child 0 "Face" draws the shadow and the surface, so
  // hiding or pulsing the button takes its whole look along.
  nb::GameObject& b = Box(parent, name, x, y, w, h);
  AddImage(b, nb::Colors::Clear, radius, true);
  nb::Button& button = b.AddComponent<nb::Button>();
  if (onClick) button.onClick.AddSceneListener(std::move(onClick));
  nb::GameObject& faceObject = Fill(b, "Face");
  nb::GameObject& shadow = Fill(faceObject, "Shadow");
  shadow.transform.anchoredPosition = {0, 12};
  AddImage(shadow, kShadow, radius);
  AddImage(Fill(faceObject, "Surface"), face, radius);
  return b;
}

nb::GameObject& PlainButton(nb::GameObject& parent, const std::string& name, float x, float y,
                            float w, float h, nb::Color face, std::function<void()> onClick,
                            float radius) {
  AddImage(Box(parent, name + "Shadow", x, y + 12, w, h), kShadow, radius);
  nb::GameObject& b = Box(parent, name, x, y, w, h);
  AddImage(b, face, radius, true);
  nb::Button& button = b.AddComponent<nb::Button>();
  if (onClick) button.onClick.AddSceneListener(std::move(onClick));
  return b;
}

namespace {
nb::GameObject& Mark(nb::GameObject& parent, const char* name, nb::Color colour, nb::Color ringColour,
                     const char* glyph, float w, float h, nb::ShapeKind badgeShape) {
  nb::GameObject& ring = Fill(parent, name, -6);
  nb::Image& rim = AddImage(ring, ringColour, 54);
  rim.outline = 12;
  const float d = std::fmin(110.f, std::fmin(w, h) * 0.6f);
  nb::GameObject& badge = Box(ring, "Badge", w + 12 - d * 0.35f, d * 0.35f, d, d);
  nb::Image& disc = AddImage(badge, colour, badgeShape == nb::ShapeKind::Circle ? 0 : 24);
  disc.shape = badgeShape;
  AddGlyph(badge, glyph, d * 0.62f);
  ring.SetActive(false);
  return ring;
}
}  // namespace

// Right is a round badge with a tick, wrong a square badge with a cross: the two differ even
// for a child who cannot tell green from red.
nb::GameObject& RightMark(nb::GameObject& parent, float w, float h) {
  return Mark(parent, "RightMark", kRight, kRightRing, kTick, w, h, nb::ShapeKind::Circle);
}
nb::GameObject& WrongMark(nb::GameObject& parent, float w, float h) {
  return Mark(parent, "WrongMark", kWrong, kWrong, kCross, w, h, nb::ShapeKind::RoundRect);
}

nb::Color Shade(nb::Color c, float k) {
  auto mix = [k](std::uint8_t v) {
    const float target = k > 0 ? 255.f : 0.f;
    return std::uint8_t(std::lround(float(v) + (target - float(v)) * std::fabs(k)));
  };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

}  // namespace drills::look
