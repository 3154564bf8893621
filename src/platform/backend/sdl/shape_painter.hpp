// Draws Shape commands (rect, rounded rect, circle; filled or stroked) antialiased.
// Shapes are rasterised on the CPU into white textures whose alpha is the coverage, then tinted
// with colour and alpha mods. Upright shapes use a small nine-slice texture per (radius, outline)
// whose flat middle is stretched, so big buttons cost little memory; turned shapes use a whole
// texture per (kind, size, radius, outline).
#pragma once
#include <cstddef>
#include <functional>

#include "platform/backend/sdl/placement.hpp"
#include "platform/backend/sdl/texture_cache.hpp"

namespace nb::sdl {

struct ShapeKey {
  int w = 0, h = 0;       // texture size in pixels
  int radius = 0;         // corner radius in pixels
  int outline = 0;        // stroke width in quarter pixels, 0 = filled
  friend bool operator==(const ShapeKey& p, const ShapeKey& q) {
    return p.w == q.w && p.h == q.h && p.radius == q.radius && p.outline == q.outline;
  }
};
struct ShapeKeyHash {
  std::size_t operator()(const ShapeKey& k) const {
    return std::hash<long long>()((static_cast<long long>(k.w) << 40) ^ (static_cast<long long>(k.h) << 20) ^
                                  (k.radius << 10) ^ k.outline);
  }
};

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  void Draw(const DrawCmd& cmd);
  void NextFrame() { cache_.NextFrame(); }
  std::size_t CachedBytes() const { return cache_.Bytes(); }

  // White pixels whose alpha is the coverage of a w x h rounded box (radius, stroke in pixels;
  // stroke 0 = filled). Transparent pixels stay white so linear filtering never darkens edges.
  static SurfacePtr Rasterise(int w, int h, float radius, float outline);

 private:
  SDL_Texture* Texture(const ShapeKey& key);
  void DrawUpright(const DrawCmd& cmd, const Placement& p, int radius, float outline);
  void DrawTurned(const DrawCmd& cmd, const Placement& p, int radius, float outline);

  SDL_Renderer* renderer_;
  TextureCache<ShapeKey, TexturePtr, ShapeKeyHash> cache_{8u << 20};
};

}  // namespace nb::sdl
