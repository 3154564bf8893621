/*
 * Paints single-colour shapes from one byte of coverage a pixel. AlphaBytes cuts such a mask out
 * of an ARGB surface; BlendMask clips it, walks it row by row and blends through BlendPixel, with
 * a faster path for unflipped masks at full alpha. BlendMask does not test the target's format, so
 * DirectBlendable has to hold for it beforehand.
 */
#include "platform/backend/sdl/coverage_blend.hpp"

#include <algorithm>
#include <cstring>

namespace nb::sdl {

bool DirectBlendable(const SDL_Surface* target) {
  if (!target || !target->pixels || !target->format) return false;
  const SDL_PixelFormat& f = *target->format;
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

std::vector<std::uint8_t> AlphaBytes(const SDL_Surface& argb, const SDL_Rect& r) {
  std::vector<std::uint8_t> out(std::size_t(r.w) * std::size_t(r.h));
  for (int y = 0; y < r.h; ++y) {
    // Pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) + (r.y + y) * argb.pitch) +
        r.x;
    for (int x = 0; x < r.w; ++x) out[std::size_t(y) * std::size_t(r.w) + std::size_t(x)] = std::uint8_t(row[x] >> 24);
  }
  return out;
}

void BlendMask(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const MaskView& mask, std::uint32_t rgb,
               std::uint8_t alpha) {
  const SDL_Rect at{x, y, mask.w, mask.h};
  SDL_Rect r;
  if (!SDL_IntersectRect(&at, &clip, &r)) return;
  const std::uint32_t opaque = rgb & 0x00FFFFFFu;
  for (int py = r.y; py < r.y + r.h; ++py) {
    // Mirroring uses the whole mask, not the clipped part: with height 10, y 0 and a clip starting
    // at 3, the first row read is 6.
    const int my = mask.flipY ? mask.h - 1 - (py - y) : py - y;
    const std::uint8_t* in = mask.pixels + std::ptrdiff_t(my) * mask.pitch;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 std::ptrdiff_t(py) * target->pitch);
    if (mask.flipX || alpha != 255) {
      for (int px = r.x; px < r.x + r.w; ++px) {
        std::uint32_t a = in[mask.flipX ? mask.w - 1 - (px - x) : px - x];
        if (a == 0) continue;
        // Truncates: coverage 128 at alpha 128 gives 16384 / 255 = 64.
        if (alpha != 255) a = a * alpha / 255;  // as a steady translucency is baked into a texture
        row[px] = BlendPixel(row[px], rgb, a);
      }
      continue;
    }
    // Ink is mostly empty or solid: eight bytes of either are skipped or written at once.
    const std::uint8_t* at = in + (r.x - x);
    std::uint32_t* out = row + r.x;
    int n = r.w;
    while (n >= 8) {
      std::uint64_t eight;
      // Copied because the mask pointer may not be aligned for a 64-bit read.
      std::memcpy(&eight, at, 8);
      if (eight == 0) {
        at += 8, out += 8, n -= 8;
        continue;
      }
      if (eight == ~std::uint64_t(0)) {
        for (int i = 0; i < 8; ++i) out[i] = opaque | (out[i] & 0xFF000000u);
        at += 8, out += 8, n -= 8;
        continue;
      }
      for (int i = 0; i < 8; ++i) out[i] = BlendPixel(out[i], rgb, at[i]);
      at += 8, out += 8, n -= 8;
    }
    // The last 0 to 7 pixels of the row.
    for (int i = 0; i < n; ++i) out[i] = BlendPixel(out[i], rgb, at[i]);
  }
}

}  // namespace nb::sdl
