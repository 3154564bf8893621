#include "kit/layout.hpp"

#include "platform/ui/canvas.hpp"

namespace kit {

namespace {
// The width a layout was drawn for: a fixed-size object's own width, a stretched one's parent
// width plus its inset, and the reference width for a panel on the canvas.
float NominalWidth(const nb::GameObject& o) {
  const nb::Transform& t = o.transform;
  if (t.anchorMin.x == t.anchorMax.x) return t.sizeDelta.x;
  const nb::GameObject* parent = o.Parent();
  const bool onCanvas = !parent || parent->GetComponent<nb::Canvas>() || !parent->Parent();
  return (onCanvas ? theme::ScreenW : NominalWidth(*parent)) + t.sizeDelta.x;
}
}  // namespace

nb::GameObject& Place(nb::GameObject& parent, std::string name, Box b) {
  nb::GameObject& o = parent.AddChild(std::move(name));
  o.transform.Place(0, 0, b.x, b.y, b.w, b.h);
  return o;
}

nb::GameObject& PlaceCentred(nb::GameObject& parent, std::string name, float x, float y, float w, float h) {
  // Anchored at the top centre of the parent: laid out for the reference width, the content
  // stays centred on a wider or narrower screen.
  const float width = NominalWidth(parent);
  nb::GameObject& o = parent.AddChild(std::move(name));
  o.transform.anchorMin = o.transform.anchorMax = {0.5f, 0};
  o.transform.pivot = {0.5f, 0.5f};
  o.transform.anchoredPosition = {x - width / 2, y};
  o.transform.sizeDelta = {w, h};
  return o;
}

nb::GameObject& Fill(nb::GameObject& parent, std::string name, float inset) {
  nb::GameObject& o = parent.AddChild(std::move(name));
  o.transform.Stretch(inset, inset, inset, inset);
  return o;
}

nb::GameObject& CentreBand(nb::GameObject& parent, std::string name) {
  nb::GameObject& o = parent.AddChild(std::move(name));
  o.transform.anchorMin = {0, 0.5f};
  o.transform.anchorMax = {1, 0.5f};
  o.transform.pivot = {0.5f, 0.5f};
  o.transform.anchoredPosition = {0, 0};
  o.transform.sizeDelta = {0, theme::ScreenH};
  return o;
}

nb::Image& Paint(nb::GameObject& o, nb::Color color, float radius, bool raycast, nb::ShapeKind shape) {
  auto& img = o.AddComponent<nb::Image>();
  img.color = color;
  img.radius = radius;
  img.shape = shape;
  img.raycastTarget = raycast;
  return img;
}

nb::Text& Write(nb::GameObject& o, std::string text, float size, nb::Color color, bool bold) {
  auto& t = o.AddComponent<nb::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  return t;
}

nb::Text& Label(nb::GameObject& parent, std::string name, Box box, std::string text, float size, nb::Color color,
                bool bold) {
  return Write(Place(parent, std::move(name), box), std::move(text), size, color, bold);
}

nb::Text& FillLabel(nb::GameObject& parent, std::string name, std::string text, float size, nb::Color color,
                    bool bold) {
  return Write(Fill(parent, std::move(name)), std::move(text), size, color, bold);
}

}  // namespace kit
