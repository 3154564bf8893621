#include "platform/backend/sdl/coverage_blend.hpp"

#include <algorithm>

namespace nb::sdl {

bool DirectBlendable(const SDL_Surface* target) {
  if (!target || !target->pixels || !target->format) return false;
  const SDL_PixelFormat& f = *target->format;
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

void BlendMask(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const MaskView& mask, std::uint32_t rgb,
               std::uint8_t alpha) {
  const SDL_Rect at{x, y, mask.w, mask.h};
  SDL_Rect r;
  if (!SDL_IntersectRect(&at, &clip, &r)) return;
  for (int py = r.y; py < r.y + r.h; ++py) {
    const int my = mask.flipY ? mask.h - 1 - (py - y) : py - y;
    const std::uint8_t* in = mask.pixels + std::ptrdiff_t(my) * mask.pitch;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 std::ptrdiff_t(py) * target->pitch);
    for (int px = r.x; px < r.x + r.w; ++px) {
      const int mx = mask.flipX ? mask.w - 1 - (px - x) : px - x;
      std::uint32_t a = in[mx];
      if (a == 0) continue;
      if (alpha != 255) a = a * alpha / 255;  // as a steady translucency is baked into a texture
      row[px] = BlendPixel(row[px], rgb, a);
    }
  }
}

}  // namespace nb::sdl
