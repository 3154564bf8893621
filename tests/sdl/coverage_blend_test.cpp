// Ink blended straight into the window must end as SDL's own blit of the same ink as a texture,
// for every colour, coverage and pixel underneath: shapes take either way depending on where
// they are drawn, and a screen must not change with it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/coverage_blend.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"

namespace nb::sdl {
namespace {

TEST(CoverageBlend, EndsAsSdlsBlitOfTheSameInkAsATexture) {
  constexpr int kSide = 256;  // x: the channel values, y: the coverage
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    SurfacePtr blitted(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
    SurfacePtr direct(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format));
    SurfacePtr ink(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(blitted && direct && ink);
    ASSERT_TRUE(DirectBlendable(direct.get()));
    const auto under = [](int x) { return 0x80000000u | Uint32(x) << 16 | Uint32(x * 7 & 255) << 8 | Uint32(255 - x); };
    const auto rgbAt = [](int x) { return Uint32(255 - x) << 16 | Uint32(x * 3 & 255) << 8 | Uint32(x); };
    std::vector<Uint8> coverage(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        static_cast<Uint32*>(blitted->pixels)[y * kSide + x] = under(x);
        static_cast<Uint32*>(direct->pixels)[y * kSide + x] = under(x);
        static_cast<Uint32*>(ink->pixels)[y * kSide + x] = Uint32(y) << 24 | rgbAt(x);
        coverage[std::size_t(y * kSide + x)] = Uint8(y);
      }
    // SDL's way: the software renderer copies a blended texture.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(blitted.get()));
    ASSERT_TRUE(renderer);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), ink.get()));
    ASSERT_TRUE(texture);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderFlush(renderer.get());
    // Ours, a column at a time since each column has its own colour.
    for (int x = 0; x < kSide; ++x) {
      const SDL_Rect column{x, 0, 1, kSide};
      BlendMask(direct.get(), column, x, 0, {coverage.data() + x, kSide, 1, kSide}, rgbAt(x), 255);
    }
    int differ = 0;
    for (int i = 0; i < kSide * kSide; ++i)
      differ +=
          (static_cast<Uint32*>(direct->pixels)[i] & 0xFFFFFF) != (static_cast<Uint32*>(blitted->pixels)[i] & 0xFFFFFF);
    EXPECT_EQ(differ, 0) << SDL_GetPixelFormatName(format);
  }
}

}  // namespace
}  // namespace nb::sdl
