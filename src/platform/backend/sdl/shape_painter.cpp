#include "platform/backend/sdl/shape_painter.hpp"

#include <algorithm>
#include <cmath>

namespace nb::sdl {
namespace {

// Signed distance from a pixel centre to a rounded box centred at the origin.
float RoundBoxDistance(float px, float py, float halfW, float halfH, float radius) {
  const float qx = std::fabs(px) - (halfW - radius), qy = std::fabs(py) - (halfH - radius);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

void SetTint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}

}  // namespace

SurfacePtr ShapePainter::Rasterise(int w, int h, float radius, float outline) {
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
      row[x] = (Uint32(std::lround(std::clamp(a, 0.f, 1.f) * 255.f)) << 24) | 0x00FFFFFFu;
    }
  }
  return s;
}

SDL_Texture* ShapePainter::Texture(const ShapeKey& key) {
  if (TexturePtr* hit = cache_.Find(key)) return hit->get();
  SurfacePtr s = Rasterise(key.w, key.h, float(key.radius), key.outline / 4.f);
  if (!s) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return cache_.Insert(key, std::move(t), std::size_t(key.w) * std::size_t(key.h) * 4).get();
}

void ShapePainter::Draw(const DrawCmd& cmd) {
  if (cmd.color.a == 0) return;
  const Placement p = Placement::Of(cmd);
  const Vec2 px = p.PixelSize(cmd.size);
  if (px.x < 0.5f || px.y < 0.5f) return;
  const float unit = std::min(p.scaleX, p.scaleY);
  const float half = std::min(px.x, px.y) / 2;
  float radius = 0;
  if (cmd.shape == ShapeKind::RoundRect) radius = std::min(cmd.radius * unit, half);
  if (cmd.shape == ShapeKind::Circle) radius = half;  // a square rect makes a circle, others a pill
  const float outline = cmd.outline > 0 ? std::max(cmd.outline * unit, 0.25f) : 0.f;
  if (p.Upright())
    DrawUpright(cmd, p, int(std::lround(radius)), outline);
  else
    DrawTurned(cmd, p, int(std::lround(radius)), outline);
}

// Nine slices on whole pixels: corners copied at their own size, edges stretched from the
// texture's one-pixel middle row or column, the filled middle as a plain rectangle fill.
void ShapePainter::DrawUpright(const DrawCmd& cmd, const Placement& p, int radius, float outline) {
  const Vec2 px = p.PixelSize(cmd.size);
  const int x0 = int(std::lround(p.center.x - px.x / 2)), x3 = int(std::lround(p.center.x + px.x / 2));
  const int y0 = int(std::lround(p.center.y - px.y / 2)), y3 = int(std::lround(p.center.y + px.y / 2));
  if (x3 <= x0 || y3 <= y0) return;
  const Color c = cmd.color;
  if (radius == 0 && outline == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect r{x0, y0, x3 - x0, y3 - y0};
    SDL_RenderFillRect(renderer_, &r);
    return;
  }
  const int corner = std::max({radius, int(std::ceil(outline)), 1});
  const int side = 2 * corner + 1;
  SDL_Texture* t = Texture({side, side, radius, int(std::lround(outline * 4))});
  if (!t) return;
  SetTint(t, c);
  // Slice boundaries on screen and in the texture; a box narrower than two corners splits evenly.
  const int cw = std::min(corner, (x3 - x0) / 2), ch = std::min(corner, (y3 - y0) / 2);
  const int xs[4] = {x0, x0 + cw, x3 - cw, x3}, ys[4] = {y0, y0 + ch, y3 - ch, y3};
  const int us[4] = {0, corner, corner + 1, side}, vs[4] = {0, corner, corner + 1, side};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (dst.w <= 0 || dst.h <= 0) continue;
      if (i == 1 && j == 1) {
        if (outline > 0) continue;  // a stroke is hollow
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &dst);
        continue;
      }
      const SDL_Rect src{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      SDL_RenderCopy(renderer_, t, &src, &dst);
    }
}

void ShapePainter::DrawTurned(const DrawCmd& cmd, const Placement& p, int radius, float outline) {
  const Vec2 px = p.PixelSize(cmd.size);
  const int w = std::max(1, int(std::lround(px.x))), h = std::max(1, int(std::lround(px.y)));
  SDL_Texture* t = Texture({w, h, radius, int(std::lround(outline * 4))});
  if (!t) return;
  SetTint(t, cmd.color);
  const SDL_FRect dst{p.center.x - w / 2.f, p.center.y - h / 2.f, float(w), float(h)};
  SDL_RenderCopyExF(renderer_, t, nullptr, &dst, p.angle, nullptr,
                    p.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace nb::sdl
