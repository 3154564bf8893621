/*
 * Turns widget state into draw commands and click calls. The Draw methods append to the context's
 * list, so a shape added later lies over an earlier one; colours pass through Fade, which applies
 * the context's alpha. A button's pointer handlers only keep pressed_, which Draw reads, while a
 * click runs the listeners.
 */
#include "platform/ui/widgets.hpp"

#include <cmath>

namespace nb {

float CanvasScaler::ScaleFactorFor(Vec2i screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Averaging logarithms makes doubling and halving weigh the same. With a 1080x1920 reference, a
  // 2160x1920 screen gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
  const float logW = std::log2(float(screen.x) / referenceResolution.x);
  const float logH = std::log2(float(screen.y) / referenceResolution.y);
  return std::pow(2.f, Lerp(logW, logH, matchWidthOrHeight));
}

void Image::Draw(DrawContext& ctx) const {
  if (color.a == 0) return;
  DrawCmd& c = ctx.Add(DrawCmd::Kind::Shape);
  c.color = ctx.Fade(color);
  c.shape = shape;
  c.radius = radius;
  c.outline = outline;
}

void Text::Draw(DrawContext& ctx) const {
  if (text.empty() || color.a == 0) return;
  DrawCmd& c = ctx.Add(DrawCmd::Kind::Text);
  c.color = ctx.Fade(color);
  c.text = translate ? ctx.Shown(text) : text;
  c.fontSize = fontSize;
  c.bold = bold;
  c.halign = halign;
  c.valign = valign;
}

void ClickEvent::Invoke() const {
  // Copies: a listener may rebind the button it was called from.
  const auto scene = scene_;
  // Both lists are copied before the first call, so a scene listener that clears the code
  // listeners affects the next click, not this one.
  const auto code = code_;
  for (auto& fn : scene) fn();
  for (auto& fn : code) fn();
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = interactable; }
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnDisable() { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable || !enabled) return;
  onClick.Invoke();
}

void Button::Draw(DrawContext& ctx) const {
  // A light shade over a pressed or disabled button, so the press visibly lands.
  if (!pressed_ && interactable) return;
  // The shade borrows the image's shape and radius so that it covers the same outline.
  const Image* img = gameObject().GetComponent<Image>();
  DrawCmd& c = ctx.Add(DrawCmd::Kind::Shape);
  c.color = ctx.Fade(pressed_ ? Color{0, 0, 0, 40} : Color{255, 255, 255, 110});
  c.shape = img ? img->shape : ShapeKind::RoundRect;
  c.radius = img ? img->radius : 0;
}

void GridLayoutGroup::Arrange() {
  GameObject& self = gameObject();
  const int cols = constraintCount > 0 ? constraintCount : 1;
  std::vector<GameObject*> kids;
  for (auto& ch : self.Children())
    if (ch->activeSelf()) kids.push_back(ch.get());
  // Rounds up: 5 children in 4 columns give (5 + 3) / 4 = 2 rows.
  const int rows = int((kids.size() + size_t(cols) - 1) / size_t(cols));
  const float totalW = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
  const float totalH = float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y;
  for (size_t i = 0; i < kids.size(); ++i) {
    const int r = int(i) / cols, col = int(i) % cols;
    Transform& t = kids[i]->transform;
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = cellSize;
    // The default 200-unit cells with gaps of 10 make 4 columns 830 wide, so column 0 is centred
    // at -415 + 100 = -315. A short last row starts at that same column and is not centred by
    // itself.
    t.anchoredPosition = {-totalW / 2 + cellSize.x / 2 + float(col) * (cellSize.x + spacing.x),
                          -totalH / 2 + cellSize.y / 2 + float(r) * (cellSize.y + spacing.y)};
  }
}

}  // namespace nb
