#include "minigames/fifteen/world_art.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

namespace minigames::fifteen {

namespace {
// A local rect of `size` world units centred on the object, upright on screen: world y runs up,
// a draw command's rect runs down.
nb::Affine2D CentredRect(const nb::DrawContext& ctx, nb::Vec2 size) {
  return ctx.xf() * nb::Affine2D::Translate(-size.x / 2, size.y / 2) * nb::Affine2D::Scale(1, -1);
}
}  // namespace

void TileFace::Draw(nb::DrawContext& ctx) const {
  const nb::Vec2 size{side, side};
  // A darker copy a little lower gives the tile some depth.
  nb::DrawCmd& shade = ctx.Add(nb::DrawCmd::Kind::Shape);
  shade.xf = CentredRect(ctx, size) * nb::Affine2D::Translate(0, side * 0.05f);
  shade.size = size;
  shade.shape = nb::ShapeKind::RoundRect;
  shade.radius = radius;
  shade.color = ctx.Fade(
      nb::Color{std::uint8_t(face.r * 3 / 5), std::uint8_t(face.g * 3 / 5), std::uint8_t(face.b * 3 / 5), face.a});
  nb::DrawCmd& top = ctx.Add(nb::DrawCmd::Kind::Shape);
  top.xf = CentredRect(ctx, size);
  top.size = size;
  top.shape = nb::ShapeKind::RoundRect;
  top.radius = radius;
  top.color = ctx.Fade(face);
  const nb::Text* number = gameObject().GetComponent<nb::Text>();
  if (!number || number->text.empty()) return;
  nb::DrawCmd& label = ctx.Add(nb::DrawCmd::Kind::Text);
  label.xf = CentredRect(ctx, size);
  label.size = size;
  label.text = number->text;
  label.fontSize = fontSize;
  label.bold = true;
  label.color = ctx.Fade(ink);
}

void WorldPlate::Draw(nb::DrawContext& ctx) const {
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Shape);
  c.xf = CentredRect(ctx, size);
  c.size = size;
  c.shape = nb::ShapeKind::RoundRect;
  c.radius = radius;
  c.color = ctx.Fade(color);
}

void Backdrop::Draw(nb::DrawContext& ctx) const {
  const nb::Vec2i screen = runtime().backend().ScreenSize();
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Shape);
  c.xf = nb::Affine2D{};
  c.size = {float(screen.x), float(screen.y)};
  c.shape = nb::ShapeKind::Rect;
  c.color = ctx.Fade(color);
}

}  // namespace minigames::fifteen
