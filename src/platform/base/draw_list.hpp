// What one frame draws, in back-to-front order, in screen pixels. The game never talks to a
// renderer: the runtime walks the active canvases, each widget appends commands, and the backend
// turns the list into pixels (sdl) or keeps it for queries (null). Two equal lists draw the same
// picture, which is how the frame loop skips drawing when nothing changed.
#pragma once
#include <string>
#include <vector>

#include "platform/base/math.hpp"

namespace nb {

enum class ShapeKind : std::uint8_t { Rect, RoundRect, Circle };
enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct MeshVertex {
  Vec2 position;  // screen pixels
  Color color;
};

struct DrawCmd {
  enum class Kind : std::uint8_t { Shape, Text, Mesh } kind = Kind::Shape;
  // Maps the widget's local rect (origin at its top-left corner, units of `size`) to screen pixels.
  Affine2D xf;
  Vec2 size;
  Color color;
  // Shape
  ShapeKind shape = ShapeKind::Rect;
  float radius = 0;   // corner radius in local units (RoundRect)
  float outline = 0;  // 0: filled; otherwise the stroke width in local units
  // Text: a single string, '\n' breaks lines; shrunk to fit the rect when it is too wide or tall.
  std::string text;
  float fontSize = 40;  // local units
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  // Mesh: triangles with per-vertex colours, positions already in pixels.
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  // An upright shape or text at a pixel rect (tests and benchmarks build frames by hand).
  static DrawCmd ShapeAt(ShapeKind kind, Rect r, Color c, float radius = 0, float outline = 0) {
    DrawCmd d;
    d.shape = kind;
    d.xf = Affine2D::Translate(r.x, r.y);
    d.size = {r.w, r.h};
    d.color = c;
    d.radius = radius;
    d.outline = outline;
    return d;
  }
  static DrawCmd TextAt(const std::string& s, Rect r, Color c, float size, bool bold = false,
                        HAlign h = HAlign::Center) {
    DrawCmd d;
    d.kind = Kind::Text;
    d.xf = Affine2D::Translate(r.x, r.y);
    d.size = {r.w, r.h};
    d.color = c;
    d.text = s;
    d.fontSize = size;
    d.bold = bold;
    d.halign = h;
    return d;
  }

  friend bool operator==(const DrawCmd& p, const DrawCmd& q) {
    return p.kind == q.kind && p.xf.a == q.xf.a && p.xf.b == q.xf.b && p.xf.c == q.xf.c && p.xf.d == q.xf.d &&
           p.xf.tx == q.xf.tx && p.xf.ty == q.xf.ty && p.size == q.size && p.color == q.color && p.shape == q.shape &&
           p.radius == q.radius && p.outline == q.outline && p.text == q.text && p.fontSize == q.fontSize &&
           p.bold == q.bold && p.halign == q.halign && p.valign == q.valign && VerticesEqual(p.vertices, q.vertices) &&
           p.indices == q.indices;
  }

 private:
  static bool VerticesEqual(const std::vector<MeshVertex>& u, const std::vector<MeshVertex>& v) {
    if (u.size() != v.size()) return false;
    for (size_t i = 0; i < u.size(); ++i)
      if (!(u[i].position == v[i].position) || !(u[i].color == v[i].color)) return false;
    return true;
  }
};

struct DrawList {
  Color clear = Colors::White;
  std::vector<DrawCmd> cmds;
  // Where the frame is drawn, in pixels; empty: the whole window. Outside it the window shows
  // the clear colour, over whatever a command draws there.
  Rect stage;
  friend bool operator==(const DrawList& p, const DrawList& q) {
    return p.clear == q.clear && p.cmds == q.cmds && p.stage.x == q.stage.x && p.stage.y == q.stage.y &&
           p.stage.w == q.stage.w && p.stage.h == q.stage.h;
  }
};

}  // namespace nb
