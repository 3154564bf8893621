#include "readability/screen_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace readability {

namespace {

using nb::DrawCmd;
using nb::Rect;
using nb::Vec2;

// Signed distance from a point to a rounded rect centred at the origin (negative inside).
float RoundRectDistance(Vec2 p, Vec2 half, float radius) {
  const float qx = std::fabs(p.x) - (half.x - radius), qy = std::fabs(p.y) - (half.y - radius);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

// Whether a shape command paints the pixel, read off its geometry the way the shape painter
// lays it out: corner radius and stroke in pixels of the shorter axis, circles as pills.
bool ShapePaints(const DrawCmd& cmd, Vec2 pixel) {
  nb::Affine2D inverse;
  if (!cmd.xf.Invert(inverse)) return false;
  const Vec2 local = inverse.Apply(pixel);
  const float sx = cmd.xf.ScaleX(), sy = cmd.xf.ScaleY();
  const Vec2 size{cmd.size.x * sx, cmd.size.y * sy};
  if (!(size.x > 0 && size.y > 0)) return false;
  const Vec2 p{local.x * sx - size.x / 2, local.y * sy - size.y / 2};
  const float unit = std::min(sx, sy), half = std::min(size.x, size.y) / 2;
  float radius = 0;
  if (cmd.shape == nb::ShapeKind::RoundRect) radius = std::min(cmd.radius * unit, half);
  if (cmd.shape == nb::ShapeKind::Circle) radius = half;
  const float d = RoundRectDistance(p, {size.x / 2, size.y / 2}, radius);
  if (d > 0) return false;
  if (cmd.outline > 0) return d >= -std::max(cmd.outline * unit, 0.25f);
  return true;
}

// The colour a mesh paints at the pixel, if one of its triangles holds it.
bool MeshPaints(const DrawCmd& cmd, Vec2 pixel, nb::Color& out) {
  for (std::size_t t = 0; t + 2 < cmd.indices.size(); t += 3) {
    const auto at = [&](std::size_t k) -> const nb::MeshVertex* {
      const int i = cmd.indices[t + k];
      return i >= 0 && std::size_t(i) < cmd.vertices.size() ? &cmd.vertices[std::size_t(i)] : nullptr;
    };
    const nb::MeshVertex *a = at(0), *b = at(1), *c = at(2);
    if (!a || !b || !c) continue;
    const Vec2 p0 = a->position, p1 = b->position, p2 = c->position;
    const float det = (p1.y - p2.y) * (p0.x - p2.x) + (p2.x - p1.x) * (p0.y - p2.y);
    if (std::fabs(det) < 1e-9f) continue;
    const float w0 = ((p1.y - p2.y) * (pixel.x - p2.x) + (p2.x - p1.x) * (pixel.y - p2.y)) / det;
    const float w1 = ((p2.y - p0.y) * (pixel.x - p2.x) + (p0.x - p2.x) * (pixel.y - p2.y)) / det;
    const float w2 = 1 - w0 - w1;
    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
    const auto mix = [&](std::uint8_t x, std::uint8_t y, std::uint8_t z) {
      return std::uint8_t(std::clamp(std::lround(w0 * x + w1 * y + w2 * z), 0L, 255L));
    };
    out = {mix(a->color.r, b->color.r, c->color.r), mix(a->color.g, b->color.g, c->color.g),
           mix(a->color.b, b->color.b, c->color.b), mix(a->color.a, b->color.a, c->color.a)};
    return true;
  }
  return false;
}

bool Paints(const DrawCmd& cmd, Vec2 pixel, nb::Color& colour) {
  if (cmd.kind == DrawCmd::Kind::Shape) {
    if (cmd.color.a == 0 || !ShapePaints(cmd, pixel)) return false;
    colour = cmd.color;
    return true;
  }
  if (cmd.kind == DrawCmd::Kind::Mesh) return MeshPaints(cmd, pixel, colour) && colour.a > 0;
  return false;
}

// The axis-aligned screen box of a command's rect.
Rect BoundsOf(const DrawCmd& cmd) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 q = cmd.xf.Apply({c.x * cmd.size.x, c.y * cmd.size.y});
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// One past the last shape that lies on the rect: the face, its ring and its rims, which together
// make the button's edge.
std::size_t LastOnRect(const nb::DrawList& list, std::size_t face, const Rect& r, float tol) {
  std::size_t last = face + 1;
  for (std::size_t j = face + 1; j < list.cmds.size(); ++j) {
    const DrawCmd& cmd = list.cmds[j];
    if (cmd.kind != DrawCmd::Kind::Shape) continue;
    const Rect b = BoundsOf(cmd);
    if (b.x >= r.x - 0.5f && b.y >= r.y - 0.5f && b.x + b.w <= r.x + r.w + 0.5f && b.y + b.h <= r.y + r.h + 0.5f &&
        b.w >= r.w - 2 * tol - 12 && b.h >= r.h - 2 * tol - 12)
      last = j + 1;
  }
  return last;
}

bool Overlaps(const Rect& r, Vec2 window) { return r.x < window.x && r.y < window.y && r.x + r.w > 0 && r.y + r.h > 0; }

std::string Shown(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\n' ? ' ' : c;
  return s.size() > 48 ? s.substr(0, 45) + "..." : s;
}

std::string HexOf(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

std::string Fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

}  // namespace

std::string Reading::Describe(const std::string& screen) const {
  switch (kind) {
    case Verdict::TextContrast:
      return screen + ": text \"" + subject + "\" has contrast " + Fixed(value, 2) + ":1 (" + HexOf(ink) + " on " +
             HexOf(under) + ")" + (ok ? "" : ", below " + Fixed(needed, 1) + ":1");
    case Verdict::TextSize:
      return screen + ": text \"" + subject + "\" is " + Fixed(value, 0) + " px high" +
             (ok ? "" : ", below " + Fixed(needed, 0) + " px");
    case Verdict::EdgeContrast:
      return screen + ": button " + subject + " has an edge of " + Fixed(value, 2) + ":1 (" + HexOf(ink) + " against " +
             HexOf(under) + ")" + (ok ? "" : ", below " + Fixed(needed, 1) + ":1");
  }
  return screen;
}

std::vector<Reading> ScreenReport::Failures() const {
  std::vector<Reading> out;
  for (const Reading& r : readings)
    if (!r.ok) out.push_back(r);
  return out;
}

Color ColourAt(const nb::DrawList& list, Vec2 pixel, std::size_t before) {
  const Color clear = list.clear.WithAlpha(255);
  const Rect& stage = list.stage;
  if (stage.w > 0 && stage.h > 0 && !stage.Contains(pixel)) return clear;
  Color c = clear;
  Color paint;
  for (std::size_t i = 0; i < std::min(before, list.cmds.size()); ++i)
    if (Paints(list.cmds[i], pixel, paint)) c = Over(paint, c);
  return c;
}

ScreenReport CheckScreen(const nb::DrawList& list, const std::string& screen, const std::vector<Control>& controls,
                         const TextMeasure& measure, Vec2 window, const Rules& rules) {
  ScreenReport report;
  report.screen = screen;
  for (std::size_t i = 0; i < list.cmds.size(); ++i) {
    const DrawCmd& cmd = list.cmds[i];
    if (cmd.kind != DrawCmd::Kind::Text || cmd.color.a == 0) continue;
    if (cmd.text.find_first_not_of(" \n\t") == std::string::npos) continue;
    const TextLook look = measure(cmd);
    if (look.px <= 0 || look.ink.w <= 0 || look.ink.h <= 0 || !Overlaps(look.ink, window)) continue;
    if (!look.letters) {
      ++report.pictures;
      continue;
    }
    const Vec2 centre = look.ink.Center();
    bool covered = false;
    Color paint;
    for (std::size_t j = i + 1; j < list.cmds.size() && !covered; ++j) covered = Paints(list.cmds[j], centre, paint);
    if (covered) {
      ++report.hidden;
      continue;
    }
    // The worst of a grid of points over the ink: a text may straddle two backgrounds.
    double worst = 1e9;
    Color worstInk, worstUnder;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 5; ++col) {
        const Vec2 at{look.ink.x + look.ink.w * (0.1f + 0.2f * float(col)),
                      look.ink.y + look.ink.h * (0.25f + 0.25f * float(row))};
        if (at.x < 0 || at.y < 0 || at.x >= window.x || at.y >= window.y) continue;
        const Color under = ColourAt(list, at, i), ink = Over(cmd.color, under);
        if (const double ratio = ContrastRatio(ink, under); ratio < worst) {
          worst = ratio;
          worstInk = ink;
          worstUnder = under;
        }
      }
    if (worst > 1e8) continue;
    // "Large" goes by the font's size, as the guidelines define it; "too small" by how tall the
    // capitals stand, which is what a child (or a ruler on the screen) sees.
    const bool large = cmd.bold && look.px >= rules.largePx;
    const double needed = large ? rules.largeRatio : rules.textRatio;
    report.readings.push_back(
        {Verdict::TextContrast, Shown(cmd.text), worst, needed, worst >= needed, worstInk, worstUnder});
    report.readings.push_back({Verdict::TextSize,
                               Shown(cmd.text),
                               double(look.capPx),
                               rules.smallestPx,
                               look.capPx >= rules.smallestPx,
                               cmd.color,
                               {}});
  }
  for (const Control& control : controls) {
    const Rect& r = control.rect;
    if (!(r.w > 2 && r.h > 2) || !Overlaps(r, window)) continue;
    // The face is the topmost shape drawn on the button's own rect (its fill, or a stroke
    // around it); a button that draws none has no edge and is read by its label alone.
    const float tol = std::max(2.f, 0.04f * std::min(r.w, r.h));
    std::size_t face = list.cmds.size();
    Rect edge;
    for (std::size_t j = list.cmds.size(); j-- > 0;) {
      const DrawCmd& cmd = list.cmds[j];
      if (cmd.kind != DrawCmd::Kind::Shape || cmd.color.a == 0) continue;
      const Rect b = BoundsOf(cmd);
      const bool matches = std::fabs(b.x - r.x) <= tol && std::fabs(b.y - r.y) <= tol &&
                           std::fabs(b.x + b.w - r.x - r.w) <= tol && std::fabs(b.y + b.h - r.y - r.h) <= tol;
      // The outermost such shape makes the edge (an inset rim decorates the face); among equals
      // the topmost.
      if (matches && (face == list.cmds.size() || b.w * b.h > edge.w * edge.h + 0.5f)) {
        face = j;
        edge = b;
      }
    }
    if (face == list.cmds.size()) continue;
    // Left, top and right of that shape: the bottom is where the shadow falls, which belongs to
    // the button. A side shows when what is just inside (the ring, or the face a few pixels in)
    // stands out from the page just outside.
    const std::size_t through = std::max(face + 1, LastOnRect(list, face, edge, tol));
    const Vec2 mid = edge.Center();
    const float inset[2] = {1.5f, 6.f};
    double worst = 1e9;
    Color worstInk, worstUnder;
    for (int side = 0; side < 3; ++side) {
      const auto at = [&](float in) -> Vec2 {
        return side == 0   ? Vec2{edge.x + in, mid.y}
               : side == 1 ? Vec2{mid.x, edge.y + in}
                           : Vec2{edge.x + edge.w - in, mid.y};
      };
      const Vec2 o = at(-2);
      if (o.x < 0 || o.y < 0 || o.x >= window.x || o.y >= window.y) continue;
      const Color page = ColourAt(list, o, face);
      double best = 0;
      Color bestInk;
      for (float in : inset) {
        const Color c = ColourAt(list, at(in), through);
        if (const double ratio = ContrastRatio(c, page); ratio > best) {
          best = ratio;
          bestInk = c;
        }
      }
      if (best < worst) {
        worst = best;
        worstInk = bestInk;
        worstUnder = page;
      }
    }
    if (worst > 1e8) continue;
    report.readings.push_back(
        {Verdict::EdgeContrast, control.name, worst, rules.edgeRatio, worst >= rules.edgeRatio, worstInk, worstUnder});
  }
  return report;
}

}  // namespace readability
