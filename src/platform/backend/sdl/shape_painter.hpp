// Draws Shape commands (rect, rounded rect, circle; filled or stroked) antialiased.
// Shapes are rasterised on the CPU into textures of their colour whose alpha is the coverage
// (times a steady translucency; one that changes every frame is an alpha mod). Upright shapes
// draw their four corners from a small texture per (radius, outline) and everything between as
// plain fills, so big buttons cost little memory and little time; quarter turns draw the same
// way; other turns use a whole texture per (size, radius, outline). Fills know what later
// opaque fills cover, and translucent ones skip it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/backend/sdl/placement.hpp"
#include "platform/backend/sdl/size_ladder.hpp"
#include "platform/backend/sdl/texture_cache.hpp"

namespace nb::sdl {

struct ShapeKey {
  int w = 0, h = 0;          // texture size in pixels
  int radius = 0;            // corner radius in pixels
  int outline = 0;           // stroke width in quarter pixels, 0 = filled
  std::uint32_t rgb = 0;     // the colour is in the pixels: SDL blends unmodulated pixels ~3x faster
  std::uint8_t alpha = 255;  // ... and so is a steady translucency (~7x faster than an alpha mod)
  friend bool operator==(const ShapeKey& p, const ShapeKey& q) {
    return p.w == q.w && p.h == q.h && p.radius == q.radius && p.outline == q.outline && p.rgb == q.rgb &&
           p.alpha == q.alpha;
  }
};
struct ShapeKeyHash {
  std::size_t operator()(const ShapeKey& k) const {
    return std::hash<long long>()((static_cast<long long>(k.w) << 40) ^ (static_cast<long long>(k.h) << 20) ^
                                  (k.radius << 10) ^ k.outline) ^
           ((std::size_t(k.rgb) | std::size_t(k.alpha) << 24) * 0x9E3779B97F4A7C15ull);
  }
};

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  void Draw(const DrawCmd& cmd);
  // Draws knowing the rects later commands paint opaque: what they hide is not blended.
  void Draw(const DrawCmd& cmd, const SDL_Rect* later, std::size_t count);
  // Appends the rects the command paints opaque (its plain fills), drawing nothing.
  void CollectOpaque(const DrawCmd& cmd, std::vector<SDL_Rect>& out);
  void Clear(Color c);  // the whole screen (or the clip), opaque
  // Goes through what Draw decides (sizes watched, textures kept) without touching a pixel: a
  // region redraw notes every command it does not draw, so its choices match a whole redraw's.
  void Note(const DrawCmd& cmd) {
    dry_ = true;
    Draw(cmd);
    dry_ = false;
  }
  // Where direct fills may write (the renderer's clip covers the rest); null: the whole target.
  void SetClip(const SDL_Rect* clip) { clip_ = clip ? *clip : SDL_Rect{0, 0, 0, 0}, clipped_ = clip != nullptr; }
  // target: the surface the renderer draws into, for direct opaque fills; null to go through SDL.
  void DropCached() {  // the colour tiles stay: a handful, shared by every scene
    cache_.Clear();
    masks_.Clear();
  }
  void NextFrame(SDL_Surface* target = nullptr) {
    target_ = target;
    cache_.NextFrame();
    masks_.NextFrame();
    tiles_.NextFrame();
    steadyAlpha_.swap(newAlpha_);
    newAlpha_.clear();
    sizes_.NextFrame();
    approximated_ = false;
  }
  // Whether this frame drew a moving corner from a ladder size: drawn again at rest, it is exact.
  bool Approximated() const { return approximated_; }
  std::size_t CachedBytes() const { return cache_.Bytes() + masks_.Bytes() + tiles_.Bytes(); }

  // Pixels of colour rgb whose alpha is the coverage of a w x h rounded box (radius, stroke in
  // pixels; stroke 0 = filled) times alpha. Transparent pixels keep the colour so filtering never
  // darkens edges.
  static SurfacePtr Rasterise(int w, int h, float radius, float outline, std::uint32_t rgb, std::uint8_t alpha = 255);

 private:
  SDL_Texture* Texture(const ShapeKey& key);
  // The top-left corner of the key's texture as coverage bytes (side x side), colour left out.
  const std::vector<Uint8>* Mask(const ShapeKey& key, int side);
  bool HasMask(const ShapeKey& key);
  SDL_Texture* Translucent(ShapeKey key, Uint8& alphaMod);
  void Fill(const SDL_Rect& r, Color c, float coverage = 1);
  void TileFill(const SDL_Rect& area, Color c, Uint8 alpha);
  void DrawUpright(Color c, Vec2 center, Vec2 px, float radius, float outline);
  void DrawTurned(const DrawCmd& cmd, const Placement& p, int radius, float outline);

  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
  std::vector<SDL_Rect>* collect_ = nullptr;  // set while collecting opaque rects
  const SDL_Rect* later_ = nullptr;           // opaque rects of the commands still to come
  std::size_t laterCount_ = 0;
  bool Hidden(const SDL_Rect& r) const;
  std::vector<SDL_Rect> Uncovered(const SDL_Rect& r) const;
  static constexpr int kTile = 128;
  static constexpr int kMaxSide = 1024;  // largest shape texture side, in pixels
  // Corners larger than this blend from a shared mask: a big circle's texture is megabytes a
  // colour. Smaller ones stay textures, since SDL's blit of them is faster than ours.
  static constexpr int kDirectCorner = 64;
  static constexpr int kMaxMask = 2048;  // largest mask side (4 MB)
  TextureCache<ShapeKey, TexturePtr, ShapeKeyHash> cache_{8u << 20};
  TextureCache<std::uint32_t, TexturePtr> tiles_{1u << 20};  // opaque tiles per colour
  // Corners blended straight into the window: one quarter of a corner texture, a byte a pixel,
  // for every colour; the texture above is for what SDL must draw (turned, squeezed, moving).
  TextureCache<ShapeKey, std::vector<Uint8>, ShapeKeyHash> masks_{2u << 20};
  // Translucent corners asked for last frame and this one: an alpha seen two frames running is
  // baked into a texture; one that changes every frame (a fade) stays an alpha mod.
  std::unordered_set<ShapeKey, ShapeKeyHash> steadyAlpha_, newAlpha_;
  SizeWatch<ShapeKey, ShapeKeyHash> sizes_;  // per colour and fill/stroke: the corner sizes asked for
  bool approximated_ = false;
  bool dry_ = false;  // noting only (Note)
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipped_ = false;
};

}  // namespace nb::sdl
