/*
 * Supplies the look of the 2048 tiles: a table of colours by value, the lookup into it and the
 * font size for a digit count. The table is built fresh on each call, and the screen's builder
 * stores it in the TileStyleHolder that tiles search.
 */
#include "minigames/game2048/data.hpp"

#include "game/theme.hpp"

int TileStyleHolder::GetIndexOfNumber(int number) const {
  for (size_t i = 0; i < TileStyles.size(); ++i)
    if (TileStyles[i].Number == number) return int(i);
  return -1;
}

namespace g2048 {

std::vector<TileStyleHolder::TileStyle> DefaultTileStyles() {
  struct Row {
    std::int32_t number;
    std::uint32_t tile, text;
  };
  // Warm and light for the small numbers (navy ink), deep and saturated from 128 on (white ink).
  constexpr std::uint32_t kInk = 0x3A3550, kWhite = 0xFFFFFF;
  constexpr Row kRows[] = {
      {2, 0xFFF1D6, kInk},          {4, 0xFFE0A6, kInk},       {8, 0xFFC266, kInk},       {16, 0xFF9E57, kInk},
      {32, 0xFF8A80, kInk},         {64, 0xF7B2D3, kInk},      {128, 0xC2185B, kWhite},   {256, 0xAD1457, kWhite},
      {512, 0x8E24AA, kWhite},      {1024, 0x6A1B9A, kWhite},  {2048, 0x1565C0, kWhite},  {4096, 0x00695C, kWhite},
      {8192, 0x2E7D32, kWhite},     {16384, 0x4E342E, kWhite}, {32768, 0x37474F, kWhite}, {65536, 0x283593, kWhite},
      {131072, 0x212121, 0xFFD54F},
  };
  std::vector<TileStyleHolder::TileStyle> styles;
  for (const Row& r : kRows)
    styles.push_back({std::to_string(r.number), r.number, nb::Color::Hex(r.tile), nb::Color::Hex(r.text)});
  return styles;
}

float NumberSize(int digits) {
  constexpr float kSizes[] = {120, 120, 104, 84, 68, 56};
  // The index is clamped to 0..5, so zero digits use the first size and seven or more the last.
  // For 2048, four digits give index 3, size 84.
  return kSizes[digits < 1 ? 0 : digits > 6 ? 5 : digits - 1];
}

}  // namespace g2048
