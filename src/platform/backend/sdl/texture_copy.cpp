#include "platform/backend/sdl/texture_copy.hpp"

#include <algorithm>
#include <cmath>

namespace nb::sdl {

void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
  int sw = 0, sh = 0;
  SDL_GetRendererOutputSize(renderer, &sw, &sh);
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= sw && dst.y + dst.h <= sh;
  if (inside) {
    SDL_RenderCopy(renderer, texture, &src, &dst);
    return;
  }
  // The visible window of dst, widened to whole source pixels so the mapping stays exact.
  const double kx = double(dst.w) / src.w, ky = double(dst.h) / src.h;
  const int u0 = std::clamp(int(std::floor((0 - dst.x) / kx)), 0, src.w);
  const int u1 = std::clamp(int(std::ceil((sw - dst.x) / kx)), 0, src.w);
  const int v0 = std::clamp(int(std::floor((0 - dst.y) / ky)), 0, src.h);
  const int v1 = std::clamp(int(std::ceil((sh - dst.y) / ky)), 0, src.h);
  if (u1 <= u0 || v1 <= v0) return;
  const SDL_Rect s{src.x + u0, src.y + v0, u1 - u0, v1 - v0};
  const SDL_FRect d{float(dst.x + u0 * kx), float(dst.y + v0 * ky), float((u1 - u0) * kx), float((v1 - v0) * ky)};
  SDL_RenderCopyF(renderer, texture, &s, &d);
}

void CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, float angle, bool mirrored,
                Uint8 alpha) {
  int sw = 0, sh = 0;
  SDL_GetRendererOutputSize(renderer, &sw, &sh);
  if (dst.w * dst.h <= float(sw) * float(sh)) {
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }
  // Corners of the rect turned clockwise (screen y points down) about its centre; the quad's
  // vertex alpha stands in for the texture's alpha mod, which geometry does not apply.
  const float r = angle * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, hw = dst.w / 2, hh = dst.h / 2;
  const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const float x = local[i][0], y = local[i][1];
    v[i].position = {cx + x * cs - y * sn, cy + x * sn + y * cs};
    v[i].color = {255, 255, 255, alpha};
    v[i].tex_coord = {uv[i][0], mirrored ? 1 - uv[i][1] : uv[i][1]};
  }
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, v, 4, quad, 6);
}

}  // namespace nb::sdl
