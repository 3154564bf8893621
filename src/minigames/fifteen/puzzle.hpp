// One tile's tap: pressed, it asks the board to slide it into a neighbouring gap.
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"

class Puzzle : public nb::ComponentT<Puzzle> {
 public:
  std::int32_t ID = 0;  // the tile's number, 1 to 15

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const nb::PointerEvent&) override;
};
