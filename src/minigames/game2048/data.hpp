// The tile looks of the 2048 board: one style per tile value, 2 up to 131072 (the largest tile a
// 4 x 4 board can hold). Every number keeps at least 4.5:1 contrast against its square.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/core/object.hpp"

class TileStyleHolder : public nb::Component {
 public:
  struct TileStyle {
    std::string Name;  // the decimal text of Number
    std::int32_t Number = 0;
    nb::Color TileColor;
    nb::Color TextColor;
  };

  std::vector<TileStyle> TileStyles;

  // The first style for `number`, searching from the start; -1 when the table has none.
  int GetIndexOfNumber(int number) const;
};

namespace g2048 {

// The board's own table, from 2 to 131072.
std::vector<TileStyleHolder::TileStyle> DefaultTileStyles();

// The pause between two single steps of a line: short enough that a move of three cells is over
// in a blink, long enough that the eye follows each tile one cell at a time.
inline constexpr float kStepDelay = 0.06f;

// Digits shrink on their tile as numbers grow, so six digits still fit a cell.
float NumberSize(int digits);

}  // namespace g2048
