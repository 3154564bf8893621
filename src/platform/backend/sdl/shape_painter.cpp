#include "platform/backend/sdl/shape_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/backend/sdl/coverage_blend.hpp"
#include "platform/backend/sdl/texture_copy.hpp"

namespace nb::sdl {
namespace {

// Signed distance from a pixel centre to a rounded box centred at the origin.
float RoundBoxDistance(float px, float py, float halfW, float halfH, float radius) {
  const float qx = std::fabs(px) - (halfW - radius), qy = std::fabs(py) - (halfH - radius);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// A pixel coordinate as a whole number; far-off coordinates are pinned where int sums stay safe.
int Whole(float v) { return int(std::lround(std::clamp(v, -1e8f, 1e8f))); }

std::uint32_t Rgb(Color c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

}  // namespace

SurfacePtr ShapePainter::Rasterise(int w, int h, float radius, float outline, std::uint32_t rgb, std::uint8_t alpha) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return s;
  const float halfW = w * 0.5f, halfH = h * 0.5f;
  radius = std::min(radius, std::min(halfW, halfH));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const float d = RoundBoxDistance(x + 0.5f - halfW, y + 0.5f - halfH, halfW, halfH, radius);
      float a = Coverage(d);
      if (outline > 0) a -= Coverage(d + outline);  // take away the inside of the stroke
      // Coverage in bytes, then scaled as SDL applies an alpha mod, so baked and modulated agree.
      const auto cover = Uint32(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
      row[x] = ((cover * alpha / 255) << 24) | (rgb & 0x00FFFFFFu);
    }
  }
  return s;
}

namespace {
ShapeKey Uncoloured(ShapeKey key) {
  key.rgb = 0;
  key.alpha = 255;
  return key;
}
}  // namespace

bool ShapePainter::HasMask(const ShapeKey& key) { return masks_.Find(Uncoloured(key)) != nullptr; }

const std::vector<Uint8>* ShapePainter::Mask(const ShapeKey& key, int side) {
  const ShapeKey plain = Uncoloured(key);
  if (std::vector<Uint8>* hit = masks_.Find(plain)) return hit;
  // The same pixels Rasterise gives the texture's top-left corner (its coverage byte).
  SurfacePtr s = Rasterise(key.w, key.h, float(key.radius), key.outline / 4.f, 0, 255);
  if (!s) return nullptr;
  return &masks_.Insert(plain, AlphaBytes(*s, {0, 0, side, side}), std::size_t(side) * std::size_t(side) + 64);
}

SDL_Texture* ShapePainter::Texture(const ShapeKey& key) {
  if (TexturePtr* hit = cache_.Find(key)) return hit->get();
  SurfacePtr s = Rasterise(key.w, key.h, float(key.radius), key.outline / 4.f, key.rgb, key.alpha);
  if (!s) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return cache_.Insert(key, std::move(t), std::size_t(key.w) * std::size_t(key.h) * 4).get();
}

// The texture for a key with its alpha baked in when that alpha held since last frame; else the
// opaque one, with the alpha to apply as a mod.
SDL_Texture* ShapePainter::Translucent(ShapeKey key, Uint8& alphaMod) {
  alphaMod = 255;
  if (key.alpha == 255 || cache_.Find(key) || steadyAlpha_.count(key)) return Texture(key);
  newAlpha_.insert(key);
  alphaMod = key.alpha;
  key.alpha = 255;
  return Texture(key);
}

void ShapePainter::Draw(const DrawCmd& cmd) {
  if (cmd.color.a == 0) return;
  const Placement p = Placement::Of(cmd);
  const Vec2 px = p.PixelSize(cmd.size);
  if (!p.Finite() || !(px.x >= 0.5f && px.y >= 0.5f) || !std::isfinite(px.x * px.y)) return;
  const float unit = std::min(p.scaleX, p.scaleY);
  const float half = std::min(px.x, px.y) / 2;
  float radius = 0;
  if (cmd.shape == ShapeKind::RoundRect) radius = std::min(cmd.radius * unit, half);
  if (cmd.shape == ShapeKind::Circle) radius = half;  // a square rect makes a circle, others a pill
  const float outline = cmd.outline > 0 ? std::max(cmd.outline * unit, 0.25f) : 0.f;
  // A rect, rounded rect or circle turned by quarter turns is the same shape upright (sides
  // swapped for an odd count): it takes the fast path instead of a rotated copy.
  const int turns = p.QuarterTurns();
  if (turns >= 0)
    DrawUpright(cmd.color, p.center, turns % 2 ? Vec2{px.y, px.x} : px, radius, outline);
  else if (!collect_)
    DrawTurned(cmd, p, int(std::lround(radius)), outline);
}

// A large translucent fill is copied from an opaque tile of its colour with an alpha mod: SDL's
// constant-alpha blit is about four times faster than its blended rectangle fill.
void ShapePainter::TileFill(const SDL_Rect& area, Color c, Uint8 alpha) {
  if (dry_) return;
  SDL_Rect screen{0, 0, 0, 0}, r;
  SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
  if (!SDL_IntersectRect(&area, &screen, &r)) return;  // tile only what shows
  const std::uint32_t rgb = Rgb(c);
  SDL_Texture* tile = nullptr;
  if (TexturePtr* hit = tiles_.Find(rgb)) {
    tile = hit->get();
  } else {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_RGB888));
    if (!s) return;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (!t) return;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    tile = tiles_.Insert(rgb, std::move(t), std::size_t(kTile) * kTile * 4).get();
  }
  SDL_SetTextureAlphaMod(tile, alpha);
  for (int y = r.y; y < r.y + r.h; y += kTile)
    for (int x = r.x; x < r.x + r.w; x += kTile) {
      const SDL_Rect src{0, 0, std::min(kTile, r.x + r.w - x), std::min(kTile, r.y + r.h - y)};
      const SDL_Rect dst{x, y, src.w, src.h};
      SDL_RenderCopy(renderer_, tile, &src, &dst);
    }
}

void ShapePainter::Clear(Color c) {
  if (target_) {
    Fill({0, 0, target_->w, target_->h}, c.WithAlpha(255));
    return;
  }
  if (clipped_) {  // SDL's clear ignores the clip
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &clip_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void ShapePainter::Draw(const DrawCmd& cmd, const SDL_Rect* later, std::size_t count) {
  later_ = later;
  laterCount_ = count;
  Draw(cmd);
  later_ = nullptr;
  laterCount_ = 0;
}

void ShapePainter::CollectOpaque(const DrawCmd& cmd, std::vector<SDL_Rect>& out) {
  if (cmd.color.a != 255 || cmd.outline > 0) return;
  collect_ = &out;
  Draw(cmd);
  collect_ = nullptr;
}

bool ShapePainter::Hidden(const SDL_Rect& r) const {
  for (std::size_t i = 0; i < laterCount_; ++i) {
    const SDL_Rect& o = later_[i];
    if (r.x >= o.x && r.y >= o.y && r.x + r.w <= o.x + o.w && r.y + r.h <= o.y + o.h) return true;
  }
  return false;
}

namespace {
// Appends the parts of r outside o (up to four bands around their overlap).
void Subtract(const SDL_Rect& r, const SDL_Rect& o, std::vector<SDL_Rect>& out) {
  SDL_Rect i;
  if (!SDL_IntersectRect(&r, &o, &i)) {
    out.push_back(r);
    return;
  }
  if (i.y > r.y) out.push_back({r.x, r.y, r.w, i.y - r.y});
  if (i.y + i.h < r.y + r.h) out.push_back({r.x, i.y + i.h, r.w, r.y + r.h - i.y - i.h});
  if (i.x > r.x) out.push_back({r.x, i.y, i.x - r.x, i.h});
  if (i.x + i.w < r.x + r.w) out.push_back({i.x + i.w, i.y, r.x + r.w - i.x - i.w, i.h});
}
}  // namespace

// The parts of r that no later opaque fill paints over; a few dozen pieces at most (past that the
// rest of r is simply painted).
std::vector<SDL_Rect> ShapePainter::Uncovered(const SDL_Rect& r) const {
  std::vector<SDL_Rect> pieces{r}, next;
  for (std::size_t i = 0; i < laterCount_ && !pieces.empty() && pieces.size() < 32; ++i) {
    next.clear();
    for (const SDL_Rect& piece : pieces) Subtract(piece, later_[i], next);
    pieces.swap(next);
  }
  return pieces;
}

void ShapePainter::Fill(const SDL_Rect& r, Color c, float coverage) {
  if (r.w <= 0 || r.h <= 0 || coverage <= 0) return;
  const auto a = Uint8(std::lround(c.a * std::min(coverage, 1.f)));
  if (a == 0) return;
  if (collect_) {
    if (a == 255) collect_->push_back(r);
    return;
  }
  if (dry_) return;
  if (a < 255 && laterCount_ > 0) {
    // A translucent fill skips what later opaque fills paint over (a shadow under its button);
    // the pieces keep the blend the whole rect would use, so the pixels stay the same.
    const bool tiled = std::int64_t(r.w) * r.h >= kTile * kTile / 4;
    for (const SDL_Rect& piece : Uncovered(r)) {
      if (tiled) {
        TileFill(piece, c, a);
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a);
        SDL_RenderFillRect(renderer_, &piece);
      }
    }
    return;
  }
  if (a < 255 && std::int64_t(r.w) * r.h >= kTile * kTile / 4) {
    TileFill(r, c, a);
    return;
  }
  if (a == 255 && target_) {
    SDL_Rect clip, inside;
    const SDL_Rect all{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&r, &all, &inside)) return;
    if (!clipped_)
      clip = inside;
    else if (!SDL_IntersectRect(&inside, &clip_, &clip))
      return;
    SDL_RenderFlush(renderer_);  // anything SDL still queues lands first
    const Uint32 pixel = SDL_MapRGB(target_->format, c.r, c.g, c.b);
    const auto rows = [&](const SDL_Rect& f) {
      for (int y = f.y; y < f.y + f.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + std::ptrdiff_t(y) * target_->pitch);
        std::fill_n(row + f.x, f.w, pixel);
      }
    };
    if (laterCount_ == 0 || std::int64_t(clip.w) * clip.h < kTile * kTile) return rows(clip);
    // A large fill skips what later opaque fills paint over (a page under its panel, a card
    // under its face): those pixels end the same, and writing them twice was most of a frame.
    for (const SDL_Rect& piece : Uncovered(clip)) rows(piece);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, a);
  SDL_RenderFillRect(renderer_, &r);
}

// Nine slices on whole pixels: the four corners come from a small texture, everything between
// them is plain fills (rows of a stroke, the whole band of a filled shape). Blending textured
// pixels costs ~10 ns each on the software renderer, fills a fraction of that, so only the
// curved corners are ever blended.
void ShapePainter::DrawUpright(Color c, Vec2 center, Vec2 px, float exactRadius, float outline) {
  const int radius = int(std::lround(exactRadius));
  const int x0 = Whole(center.x - px.x / 2), x3 = Whole(center.x + px.x / 2);
  const int y0 = Whole(center.y - px.y / 2), y3 = Whole(center.y + px.y / 2);
  if (x3 <= x0 || y3 <= y0) return;
  const int w = x3 - x0, h = y3 - y0;
  if (radius == 0 && outline == 0) {
    Fill({x0, y0, w, h}, c);
    return;
  }
  // Slice boundaries; a box narrower than two corners splits evenly.
  const int corner = std::max({radius, int(std::ceil(outline)), 1});
  const int cw = std::min(corner, w / 2), ch = std::min(corner, h / 2);
  const int x1 = x0 + cw, x2 = x3 - cw, y1 = y0 + ch, y2 = y3 - ch;
  if (outline == 0) {
    // Whole-width rows: SDL fills narrow tall rects several times slower per pixel than wide ones.
    Fill({x1, y0, x2 - x1, ch}, c);  // between the top corners
    Fill({x0, y1, w, y2 - y1}, c);   // the band between the corner rows, edge to edge
    Fill({x1, y2, x2 - x1, ch}, c);  // between the bottom corners
  } else {
    // A stroke's straight sides: whole rows of ink, then one row of partial coverage.
    const int full = std::min(int(outline), std::min(cw, ch));
    const float frac = outline - float(int(outline));
    Fill({x1, y0, x2 - x1, full}, c);
    Fill({x1, y3 - full, x2 - x1, full}, c);
    Fill({x0, y1, full, y2 - y1}, c);
    Fill({x3 - full, y1, full, y2 - y1}, c);
    if (frac > 0 && full < std::min(cw, ch)) {
      Fill({x1, y0 + full, x2 - x1, 1}, c, frac);
      Fill({x1, y3 - full - 1, x2 - x1, 1}, c, frac);
      Fill({x0 + full, y1, 1, y2 - y1}, c, frac);
      Fill({x3 - full - 1, y1, 1, y2 - y1}, c, frac);
    }
  }
  if (collect_) return;  // corners are never wholly opaque
  // Large corners blend from a mask at their own size, whatever their size; as textures, huge
  // ones (a giant circle mid-tween) are rasterised smaller and stretched.
  const bool direct =
      cw == corner && ch == corner && corner > kDirectCorner && corner <= kMaxMask && DirectBlendable(target_);
  float k = direct ? 1.f : std::min(1.f, float(kMaxSide) / float(2 * corner + 1));
  const auto keyFor = [&](float scale, Uint8 alpha) {
    const int side = 2 * std::max(1, int(std::lround(corner * scale))) + 1;
    return ShapeKey{side, side, int(std::lround(radius * scale)), int(std::lround(outline * scale * 4)), Rgb(c), alpha};
  };
  // A corner growing or shrinking every frame (a pop, a scale tween) comes from a ladder rung,
  // scaled down, unless its exact texture is at hand.
  const ShapeKey family{0, 0, 0, outline > 0, Rgb(c), c.a};
  // Watched in 1/64 px: a slow pop keeps its rounded radius for a frame or two, still moving.
  if (sizes_.Moving(family, int(std::lround(std::max(exactRadius, outline) * 64))) && k == 1 &&
      !cache_.Find(keyFor(1, c.a)) && !cache_.Find(keyFor(1, 255)) && !(direct && HasMask(keyFor(1, 255)))) {
    const int rung = LadderRung(float(corner));
    if (rung != corner && 2 * rung + 1 <= kMaxSide) {
      k = float(rung) / float(corner);
      approximated_ = true;
    }
  }
  const int tc = std::max(1, int(std::lround(corner * k)));
  if (direct && k == 1) {
    // Straight into the window from one shared quarter: the other corners are its mirror images.
    const std::vector<Uint8>* mask = Mask(keyFor(1, 255), tc);
    if (!mask || dry_) return;
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (clipped_ && !SDL_IntersectRect(&clip_, &clip, &clip)) return;
    SDL_RenderFlush(renderer_);  // anything SDL still queues lands first
    const int at[4][2] = {{x0, y0}, {x2, y0}, {x0, y2}, {x2, y2}};
    for (int i = 0; i < 4; ++i) {
      const SDL_Rect dst{at[i][0], at[i][1], cw, ch};
      if (Hidden(dst)) continue;
      BlendMask(target_, clip, dst.x, dst.y, {mask->data(), tc, tc, tc, i % 2 == 1, i >= 2}, Rgb(c), c.a);
    }
    return;
  }
  Uint8 alphaMod = 255;
  SDL_Texture* t = Translucent(keyFor(k, c.a), alphaMod);
  if (!t) return;
  SDL_SetTextureAlphaMod(t, alphaMod);
  // Nearest while corners are copied 1:1 (squeezed only in tiny boxes): SDL's linear stretch
  // allocates a temporary surface per copy.
  SDL_SetTextureScaleMode(t, k != 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect corners[4][2] = {{{0, 0, tc, tc}, {x0, y0, cw, ch}},
                                  {{tc + 1, 0, tc, tc}, {x2, y0, cw, ch}},
                                  {{0, tc + 1, tc, tc}, {x0, y2, cw, ch}},
                                  {{tc + 1, tc + 1, tc, tc}, {x2, y2, cw, ch}}};
  if (dry_) return;
  for (const auto& [src, dst] : corners)
    if (dst.w > 0 && dst.h > 0 && !Hidden(dst)) CopyClipped(renderer_, t, src, dst);
}

void ShapePainter::DrawTurned(const DrawCmd& cmd, const Placement& p, int radius, float outline) {
  const Vec2 px = p.PixelSize(cmd.size);
  // A turned texture never exceeds kMaxSide a side: beyond that it is rasterised smaller and
  // stretched (nothing that big stays on screen for more than a frame or two).
  const float k = std::min(1.f, float(kMaxSide) / std::max(px.x, px.y));
  const int w = std::max(1, int(std::lround(px.x * k))), h = std::max(1, int(std::lround(px.y * k)));
  SDL_Texture* t = Texture({w, h, int(std::lround(radius * k)), int(std::lround(outline * k * 4)), Rgb(cmd.color)});
  if (!t || dry_) return;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  const SDL_FRect dst{p.center.x - px.x / 2.f, p.center.y - px.y / 2.f, float(w) / k, float(h) / k};
  CopyTurned(renderer_, t, dst, p.angle, p.mirrored, cmd.color.a);
}

}  // namespace nb::sdl
