// Small value types shared by the whole runtime: vectors, colours, rects and a 2D affine transform.
// Screen and canvas coordinates have x to the right and y downwards; angles are degrees, clockwise.
#pragma once
#include <cmath>
#include <cstdint>

namespace nb {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Exact comparison, without tolerance: values that differ only by rounding are unequal.
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Vec2i {
  int x = 0, y = 0;
  friend bool operator==(Vec2i a, Vec2i b) { return a.x == b.x && a.y == b.y; }
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  // Takes 0xRRGGBB: 0xFF8000 gives 255, 128, 0. Each cast keeps the low byte, so bits above the
  // red byte are dropped.
  static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
  }
  constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

namespace Colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{255, 255, 255, 0};
}  // namespace Colors

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so rects that touch both contain the shared edge.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

// Row-major 2x3 affine: [a c tx; b d ty].
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // With y downwards this turns clockwise: 90 degrees takes (1, 0) to about (0, 1), just below the
  // origin.
  static Affine2D Rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The right-hand transform acts first: Translate(10, 0) * Scale(2, 2) takes (1, 1) to (12, 2),
  // while the swapped order gives (22, 2).
  friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool Invert(Affine2D& out) const {
    const float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; out is then left untouched. The limit is
    // on area, so a uniform scale under about 1e-6 counts as flat.
    if (std::fabs(det) < 1e-12f) return false;
    const float id = 1.f / det;
    out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
  // Measures the transformed x axis, so it is never negative: Scale(-2, 1) reports 2 here and its
  // flip shows as 180 degrees in AngleDegrees.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float AngleDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25, so an overshooting ease carries through.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace nb
