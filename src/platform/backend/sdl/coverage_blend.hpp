// Ink of one colour blended straight into the window's pixels from a byte of coverage a pixel,
// with the arithmetic of SDL's software blit of an ARGB texture (its x86 MMX path: each channel
// (s * a >> 8) + (d * (255 - a) >> 8)), so a shape drawn this way ends exactly as its texture
// would. A coverage mask is a quarter of a texture's memory and serves every colour.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace nb::sdl {

// Whether the surface's pixels can take direct blending: 32 bits, red, green and blue bytes
// where ARGB8888 has them.
bool DirectBlendable(const SDL_Surface* target);

// One pixel: rgb at alpha a over d; the top byte follows SDL's rule for it.
inline std::uint32_t BlendPixel(std::uint32_t d, std::uint32_t rgb, std::uint32_t a) {
  if (a == 0) return d;
  if (a == 255) return (rgb & 0x00FFFFFFu) | (d & 0xFF000000u);
  // Two channels a multiply: each product is under 2^16, so the lanes never carry into each
  // other, and shifting then masking keeps exactly each lane's >> 8.
  constexpr std::uint32_t kLanes = 0x00FF00FFu;
  const std::uint32_t na = 255 - a, s = (rgb & 0x00FFFFFFu) | 0xFF000000u;
  const std::uint32_t rb = (((s & kLanes) * a) >> 8 & kLanes) + (((d & kLanes) * na) >> 8 & kLanes);
  const std::uint32_t ag = (((s >> 8 & kLanes) * a) >> 8 & kLanes) + (((d >> 8 & kLanes) * na) >> 8 & kLanes);
  return rb | ag << 8;
}

// The alpha bytes of an ARGB8888 surface's rect (inside it), row by row: a coverage mask.
std::vector<std::uint8_t> AlphaBytes(const SDL_Surface& argb, const SDL_Rect& r);

// How a mask's pixels map to the screen rect: read mirrored left-right and/or top-bottom.
struct MaskView {
  const std::uint8_t* pixels;
  int pitch;  // bytes a row
  int w, h;
  bool flipX = false, flipY = false;
};

// Blends the mask, scaled by alpha (0..255) and in colour rgb, onto target at (x, y), within
// clip (already inside the target).
void BlendMask(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const MaskView& mask, std::uint32_t rgb,
               std::uint8_t alpha);

}  // namespace nb::sdl
