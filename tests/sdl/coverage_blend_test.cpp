// Ink blended straight into the window must end as SDL's own blit of the same ink as a texture,
// for every colour, coverage and pixel underneath: shapes take either way depending on where
// they are drawn, and a screen must not change with it.
#include <gtest/gtest.h>

#include <vector>

#include "game/app_info.hpp"
#include "platform/backend/sdl/coverage_blend.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/backend/sdl/shape_painter.hpp"
#include "platform/backend/sdl/text_painter.hpp"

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

// Large texts and corners drawn straight into the window against the same commands drawn by SDL
// from textures, pixel for pixel: round and stroked corners of every size past the texture
// limit, and texts in several colours and alignments.
TEST(CoverageBlend, DirectDrawingEndsAsTheTexturePath) {
  constexpr int kW = 900, kH = 700;
  std::vector<DrawCmd> cmds;
  for (int i = 0; i < 3; ++i) {
    const float r = 70.f + 60.f * float(i);
    cmds.push_back(DrawCmd::ShapeAt(ShapeKind::Circle, {20 + 300.f * float(i), 20, 2 * r, 2 * r},
                                    Color::Hex(0x2274D4 + 0x101010 * std::uint32_t(i))));
    cmds.push_back(
        DrawCmd::ShapeAt(ShapeKind::RoundRect, {20 + 300.f * float(i), 400, 280, 260}, Colors::White, r, 9.5f));
  }
  const HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  for (int i = 0; i < 3; ++i)
    cmds.push_back(DrawCmd::TextAt("Numbers 4 + 7 = 11", {10, 250 + 40.f * float(i), 880, 200},
                                   i == 1 ? Colors::Black : Color::Hex(0xC8336F), 90, i == 2, aligns[i]));
  std::string error, warning;
  std::vector<Uint32> pixels[2] = {std::vector<Uint32>(kW * kH), std::vector<Uint32>(kW * kH)};
  for (int direct = 0; direct < 2; ++direct) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(target);
    SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 0xE8, 0xF4, 0xE4));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    ShapePainter shapes(renderer.get());
    auto text = TextPainter::Create(renderer.get(), game::AppDescription().fonts, error, warning);
    ASSERT_TRUE(text) << error;
    shapes.NextFrame(direct ? target.get() : nullptr);
    text->NextFrame(direct ? target.get() : nullptr);
    for (const DrawCmd& c : cmds) c.kind == DrawCmd::Kind::Shape ? shapes.Draw(c) : text->Draw(c);
    SDL_RenderFlush(renderer.get());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        pixels[direct][y * kW + x] =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch)[x] &
            0xFFFFFF;
  }
  int differ = 0, inked = 0;
  for (int i = 0; i < kW * kH; ++i) {
    differ += pixels[0][i] != pixels[1][i];
    inked += pixels[0][i] != pixels[0][0];
  }
  EXPECT_GT(inked, kW * kH / 5) << "the commands drew";
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace nb::sdl
