// The fifteen puzzle's tables: the board's size and where it sits in world units, the tiles'
// look, the best-score sentinel and the words of the instructions.
#pragma once
#include <array>

#include "platform/base/math.hpp"

namespace minigames::fifteen {

inline constexpr int kSide = 4;                   // cells per row and column
inline constexpr int kTiles = kSide * kSide - 1;  // 15
inline constexpr int kNoBest = 10000;             // stored best meaning "no win yet"
inline constexpr int kShownBestLimit = 9999;      // a best above this is not shown
inline constexpr float kCameraSize = 5;           // half the visible height, world units
inline constexpr float kStep = 1.2f;              // distance between cell centres
inline constexpr float kTileSize = 1.1f;          // a tile's side; the rest is the groove
inline constexpr float kTileRadius = 0.2f;
inline constexpr float kTileFont = 0.6f;
// The grid origin: the first cell sits one step right of and one step below it. The board's
// centre lands at world (0, -0.3), a little under the middle of a 9:16 screen.
inline constexpr float kStartX = -2.5f * kStep;
inline constexpr float kStartY = -0.3f + 2.5f * kStep;

// A tile's colour tells the row it belongs in, so a child sees which numbers go together.
inline constexpr std::array<nb::Color, kSide> kRowColors{nb::Color::Hex(0xD6336C), nb::Color::Hex(0x7048E8),
                                                         nb::Color::Hex(0x1971C2), nb::Color::Hex(0x2B8A3E)};
inline constexpr nb::Color kTray = nb::Color::Hex(0xF7B8CF);

inline constexpr const char* kInstructions =
    "Tap a tile next to the empty space.\n"
    "It slides into the space.\n\n"
    "Put the numbers in order:\n"
    "1, 2, 3, 4 on the top row,\n"
    "then 5 to 8, 9 to 12, 13 to 15.\n"
    "The empty space ends at the\n"
    "bottom right.\n\n"
    "Use as few moves as you can!";

}  // namespace minigames::fifteen
