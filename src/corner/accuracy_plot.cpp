/*
 * Draws an accuracy chart, and single markers for use elsewhere, by adding shape and mesh commands
 * to the draw context. PointAt maps a column and value to local units for the grid, strokes and
 * markers alike, which keeps them aligned. Guide lines come first, then axes, then each line's
 * strokes with its markers on top.
 */
#include "corner/accuracy_plot.hpp"

#include <cmath>

namespace corner {

namespace {

// Must stay above the reach of a marker: half of kPoint is 17, and the diamond stretches that to
// 20.4.
constexpr float kInset = 30;    // room for a point on the frame
constexpr float kLine = 8;      // line thickness, local units
constexpr float kPoint = 34;    // marker size
constexpr float kAxis = 5;      // axis thickness
constexpr float kGridLine = 2;  // the 50 % and 100 % lines

void Box(nb::DrawContext& ctx, nb::Rect r, nb::Color color, nb::ShapeKind shape = nb::ShapeKind::Rect, float radius = 0,
         float outline = 0) {
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Shape);
  c.xf = ctx.xf() * nb::Affine2D::Translate(r.x, r.y);
  c.size = {r.w, r.h};
  c.color = ctx.Fade(color);
  c.shape = shape;
  c.radius = radius;
  c.outline = outline;
}

// Triangles with their corners in local units, as one mesh in pixels.
void Mesh(nb::DrawContext& ctx, const std::vector<nb::Vec2>& corners, nb::Color color) {
  nb::DrawCmd& c = ctx.Add(nb::DrawCmd::Kind::Mesh);
  // The corners below are already transformed to pixels, so the command's own transform must do
  // nothing or they would be moved twice.
  c.xf = nb::Affine2D::Translate(0, 0);
  c.size = {0, 0};
  c.color = ctx.Fade(color);
  for (const nb::Vec2& p : corners) {
    // Pushed before its vertex, so the count is that vertex's index: 0 for the first.
    c.indices.push_back(int(c.vertices.size()));
    c.vertices.push_back({ctx.xf().Apply(p), ctx.Fade(color)});
  }
}

// The two triangles of a thick segment from p to q.
void Segment(std::vector<nb::Vec2>& out, nb::Vec2 p, nb::Vec2 q, float width) {
  const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
  // Equal points have no direction, and the next line would divide by zero.
  if (len <= 0) return;
  // Half the width, at right angles to the segment. From (0,0) to (10,0) with width 8 it is (0,4),
  // giving corners at y = 4 and y = -4.
  const nb::Vec2 n{-dy / len * width / 2, dx / len * width / 2};
  const nb::Vec2 a{p.x + n.x, p.y + n.y}, b{q.x + n.x, q.y + n.y}, c{q.x - n.x, q.y - n.y}, d{p.x - n.x, p.y - n.y};
  out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

void DrawMarker(nb::DrawContext& ctx, Marker marker, nb::Vec2 centre, float size, nb::Color color) {
  const float h = size / 2;
  const nb::Rect r{centre.x - h, centre.y - h, size, size};
  switch (marker) {
    case Marker::Circle: Box(ctx, r, color, nb::ShapeKind::Circle); break;
    case Marker::Square: Box(ctx, {r.x + 2, r.y + 2, size - 4, size - 4}, color); break;
    case Marker::Ring: Box(ctx, r, color, nb::ShapeKind::Circle, 0, size * 0.28f); break;
    case Marker::Diamond:
      Mesh(ctx,
           {{centre.x, centre.y - h * 1.2f},
            {centre.x + h * 1.2f, centre.y},
            {centre.x, centre.y + h * 1.2f},
            {centre.x, centre.y - h * 1.2f},
            {centre.x, centre.y + h * 1.2f},
            {centre.x - h * 1.2f, centre.y}},
           color);
      break;
    case Marker::Triangle:
      Mesh(ctx,
           {{centre.x, centre.y - h * 1.15f},
            {centre.x + h * 1.15f, centre.y + h},
            {centre.x - h * 1.15f, centre.y + h}},
           color);
      break;
  }
}

// Value 1 is the top and 0 the bottom; values are not clamped. With 5 columns in 460 x 260, column
// 1 at 0.5 gives x = 30 + 400 / 4 = 130 and y = 30 + 200 * 0.5 = 130. A single column is centred,
// which also avoids dividing by zero.
nb::Vec2 AccuracyPlot::PointAt(int column, float value, nb::Vec2 size) const {
  const float w = size.x - 2 * kInset, h = size.y - 2 * kInset;
  const float x = kInset + (columns > 1 ? w * float(column) / float(columns - 1) : w / 2);
  return {x, kInset + h * (1 - value)};
}

void AccuracyPlot::Draw(nb::DrawContext& ctx) const {
  const nb::Vec2 size = ctx.size();
  // The frame: 100 % and 50 % lines, then the axes over them.
  for (float v : {1.f, 0.5f}) {
    const nb::Vec2 left = PointAt(0, v, size);
    Box(ctx, {0, left.y - kGridLine / 2, size.x, kGridLine}, grid);
  }
  Box(ctx, {0, 0, kAxis, size.y}, axis);
  Box(ctx, {0, PointAt(0, 0, size).y - kAxis / 2, size.x, kAxis}, axis);
  for (const PlotLine& line : lines) {
    std::vector<nb::Vec2> strokes;
    // A stroke needs a value at both ends, so a missing one leaves a gap: 0.5, none, 0.7 draws two
    // markers and no stroke.
    for (size_t i = 1; i < line.values.size(); ++i)
      if (line.values[i - 1] && line.values[i])
        Segment(strokes, PointAt(int(i - 1), *line.values[i - 1], size), PointAt(int(i), *line.values[i], size), kLine);
    if (!strokes.empty()) Mesh(ctx, strokes, line.color);
    for (size_t i = 0; i < line.values.size(); ++i)
      if (line.values[i]) DrawMarker(ctx, line.marker, PointAt(int(i), *line.values[i], size), kPoint, line.color);
  }
}

void MarkerGraphic::Draw(nb::DrawContext& ctx) const {
  const nb::Vec2 size = ctx.size();
  // The shorter side sets the size: an area of 40 x 60 gets a marker of 40 centred at (20,30).
  DrawMarker(ctx, marker, {size.x / 2, size.y / 2}, std::fmin(size.x, size.y), color);
}

}  // namespace corner
