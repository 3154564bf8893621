#include "kit/controls.hpp"

#include "kit/fit_frame.hpp"
#include "kit/press_effect.hpp"
#include "readability/colour.hpp"

namespace kit {

namespace {

constexpr nb::Color kShadowInk{46, 42, 79, 255};
constexpr float kShadowStrength = 45.f / 255.f;
constexpr float kShadowDrop = 12;

// Shadows are drawn opaque, as the shade they cast on their surface: a translucent shape costs
// the software renderer a blend over its whole area, an opaque one only at its corners.
nb::Color ShadowOn(nb::Color surface) {
  auto mix = [](std::uint8_t ink, std::uint8_t under) {
    return std::uint8_t(float(under) + (float(ink) - float(under)) * kShadowStrength + 0.5f);
  };
  return {mix(kShadowInk.r, surface.r), mix(kShadowInk.g, surface.g), mix(kShadowInk.b, surface.b), 255};
}

// What a new child of `parent` sits on: the parent's own opaque colour, or its screen's
// backdrop; controls of an overlay sit on its white card.
nb::Color SurfaceOf(const nb::GameObject& parent) {
  const auto* own = parent.GetComponent<nb::Image>();
  if (own && own->color.a == 255) return own->color;
  if (const nb::GameObject* back = parent.FindChild("Backdrop"))
    if (const auto* img = back->GetComponent<nb::Image>(); img && img->color.a == 255) return img->color;
  return theme::Card;
}

// Only the band below the shape shows, so only that band is drawn, and with gentle corners: the
// software renderer's time goes by the pixels it fills, and blended corner pixels cost the most.
void Shadow(nb::GameObject& parent, const std::string& of, Box box, float radius, nb::Color surface) {
  const float inset = radius * 0.3f;  // the shadow peeks out where the corner's curve starts
  const float h = kShadowDrop * 2;
  Paint(Place(parent, of + "Shadow", {box.x, box.y + box.h / 2 + kShadowDrop - h / 2, box.w - 2 * inset, h}),
        ShadowOn(surface), kShadowDrop);
}

}  // namespace

namespace {
// A 1080 x 1920 frame centred in its parent and scaled to fit, over a backdrop that fills it.
nb::GameObject& FramedPanel(nb::GameObject& parent, std::string name, nb::Color backdrop, bool shown) {
  nb::GameObject& p = parent.AddChild(std::move(name));
  p.transform.Place(0.5f, 0.5f, 0, 0, theme::ScreenW, theme::ScreenH);
  nb::GameObject& back = Fill(p, "Backdrop");
  Paint(back, backdrop, 0, true, nb::ShapeKind::Rect);  // takes the presses that miss the buttons
  p.AddComponent<FitFrame>().backdrop = &back;
  p.SetActive(shown);
  return p;
}
}  // namespace

nb::GameObject& ScreenPanel(nb::GameObject& parent, std::string name, nb::Color background, bool shown) {
  return FramedPanel(parent, std::move(name), background, shown);
}

nb::GameObject& Overlay(nb::GameObject& parent, std::string name) {
  return FramedPanel(parent, std::move(name), theme::Dim, false);
}

nb::GameObject& Card(nb::GameObject& parent, std::string name, Box box, nb::Color color, float radius) {
  const auto* back = parent.FindChild("Backdrop") ? parent.FindChild("Backdrop")->GetComponent<nb::Image>() : nullptr;
  // A card on a dimmed overlay casts no shadow of its own: the dim already sets it apart.
  if (!back || back->color.a == 255) Shadow(parent, name, box, radius, SurfaceOf(parent));
  nb::GameObject& card = Place(parent, std::move(name), box);
  Paint(card, color, radius, true);
  return card;
}

bool NeedsEdge(nb::Color face, nb::Color surface) { return readability::ContrastRatio(face, surface) < 3.0; }

nb::GameObject& Edge(nb::GameObject& button, float radius) {
  nb::GameObject& ring = Fill(button, "Edge");
  nb::Image& rim = Paint(ring, theme::Edge, radius);
  rim.outline = 6;
  rim.shape = button.GetComponent<nb::Image>() ? button.GetComponent<nb::Image>()->shape : nb::ShapeKind::RoundRect;
  return ring;
}

namespace {
nb::GameObject& ButtonOn(nb::GameObject& parent, std::string name, Box box, nb::Color face, Action onClick,
                         float radius, bool pressEffect, nb::Color surface) {
  Shadow(parent, name, box, radius, surface);
  nb::GameObject& b = Place(parent, std::move(name), box);
  Paint(b, face, radius, true);
  if (NeedsEdge(face, surface)) Edge(b, radius);
  b.AddComponent<nb::Button>().onClick.AddSceneListener(std::move(onClick));
  if (pressEffect) b.AddComponent<PressEffect>();
  return b;
}
}  // namespace

nb::GameObject& Button(nb::GameObject& parent, std::string name, Box box, nb::Color face, Action onClick, float radius,
                       bool pressEffect) {
  return ButtonOn(parent, std::move(name), box, face, std::move(onClick), radius, pressEffect, SurfaceOf(parent));
}

nb::GameObject& TileButton(nb::GameObject& parent, std::string name, Box box, nb::Color face, std::string icon,
                           std::string label, Action onClick) {
  nb::GameObject& b = Button(parent, std::move(name), box, face, std::move(onClick));
  Label(b, "Icon", {box.w / 2, box.h * 0.38f, box.w, box.h * 0.5f}, std::move(icon), box.h * 0.32f, nb::Colors::White);
  Label(b, "Label", {box.w / 2, box.h * 0.78f, box.w - 40, box.h * 0.3f}, std::move(label), theme::ButtonTextSize,
        nb::Colors::White);
  return b;
}

nb::GameObject& WideButton(nb::GameObject& parent, std::string name, Box box, nb::Color face, std::string icon,
                           std::string label, Action onClick, bool pressEffect) {
  nb::GameObject& b = Button(parent, std::move(name), box, face, std::move(onClick), theme::ButtonRadius, pressEffect);
  const float iconW = box.h;
  Label(b, "Icon", {iconW * 0.6f, box.h / 2, iconW, box.h}, std::move(icon), box.h * 0.45f, nb::Colors::White);
  auto& t = Label(b, "Label", {iconW + (box.w - iconW - 40) / 2, box.h / 2, box.w - iconW - 40, box.h},
                  std::move(label), theme::ButtonTextSize, nb::Colors::White);
  t.halign = nb::HAlign::Left;
  return b;
}

nb::GameObject& RoundButton(nb::GameObject& parent, std::string name, float x, float y, nb::Color face,
                            std::string icon, Action onClick, float size, std::optional<nb::Color> surface) {
  nb::GameObject& b = ButtonOn(parent, std::move(name), {x, y, size, size}, face, std::move(onClick), size / 2, true,
                               surface.value_or(SurfaceOf(parent)));
  b.GetComponent<nb::Image>()->shape = nb::ShapeKind::Circle;
  if (nb::GameObject* edge = b.FindChild("Edge")) edge->GetComponent<nb::Image>()->shape = nb::ShapeKind::Circle;
  // A round button's shadow is the same disc, a little lower.
  nb::GameObject& shadowObject = *parent.FindChild(b.name + "Shadow");
  shadowObject.transform.Place(0, 0, x, y + kShadowDrop, size, size);
  auto* shadow = shadowObject.GetComponent<nb::Image>();
  shadow->shape = nb::ShapeKind::Circle;
  // Ink on a light face, white on a dark one.
  const bool light =
      readability::ContrastRatio(theme::Ink, face) >= readability::ContrastRatio(nb::Colors::White, face);
  Label(b, "Icon", {size / 2, size / 2, size, size}, std::move(icon), size * 0.5f,
        light ? theme::Ink : nb::Colors::White);
  return b;
}

nb::GameObject& Header(nb::GameObject& panel, nb::Color color, std::string title, float height) {
  nb::GameObject& band = Place(panel, "Header", {theme::ScreenW / 2, height / 2 - 60, theme::ScreenW, height + 120});
  Paint(band, color, 80);
  Label(band, "Title", {theme::ScreenW / 2, 120 + height / 2, theme::ScreenW - 400, height - 40}, std::move(title),
        theme::TitleSize * 0.85f, nb::Colors::White);
  return band;
}

// Drill controls: translucent shadows, placed from the parent's top centre.
constexpr nb::Color kSoftShadow{0, 0, 0, 40};

nb::GameObject& CentredCard(nb::GameObject& parent, std::string name, float x, float y, float w, float h,
                            nb::Color color, float radius) {
  nb::GameObject& shadow = PlaceCentred(parent, name + "Shadow", x, y + 10, w, h);
  Paint(shadow, kSoftShadow, radius);
  nb::GameObject& card = PlaceCentred(parent, std::move(name), x, y, w, h);
  Paint(card, color, radius);
  return card;
}

nb::GameObject& FaceButton(nb::GameObject& parent, std::string name, float x, float y, float w, float h, nb::Color face,
                           Action onClick, float radius) {
  nb::GameObject& b = PlaceCentred(parent, std::move(name), x, y, w, h);
  Paint(b, nb::Colors::Clear, radius, true);
  nb::Button& button = b.AddComponent<nb::Button>();
  if (onClick) button.onClick.AddSceneListener(std::move(onClick));
  b.AddComponent<PressEffect>();
  nb::GameObject& faceObject = Fill(b, "Face");
  nb::GameObject& shadow = Fill(faceObject, "Shadow");
  shadow.transform.anchoredPosition = {0, 12};
  Paint(shadow, kSoftShadow, radius);
  Paint(Fill(faceObject, "Surface"), face, radius);
  // Drill pages are white cards or pale tints: a face as light as they are gets a ring.
  if (NeedsEdge(face, nb::Colors::White)) Edge(faceObject, radius);
  return b;
}

nb::GameObject& PlainButton(nb::GameObject& parent, std::string name, float x, float y, float w, float h,
                            nb::Color face, Action onClick, float radius) {
  Paint(PlaceCentred(parent, name + "Shadow", x, y + 12, w, h), kSoftShadow, radius);
  nb::GameObject& b = PlaceCentred(parent, std::move(name), x, y, w, h);
  Paint(b, face, radius, true);
  nb::Button& button = b.AddComponent<nb::Button>();
  if (onClick) button.onClick.AddSceneListener(std::move(onClick));
  b.AddComponent<PressEffect>();
  return b;
}

}  // namespace kit
