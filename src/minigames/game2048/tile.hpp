// One cell of the 2048 board. The 16 cells always exist; moving a tile moves numbers between
// cells, so a cell's merge mark stays with the cell. Number 0 is an empty cell: its square is
// hidden and its text is empty.
//
// Children: "NumberedCell" (the coloured square, with the animator) and the number's text in it.
#pragma once
#include <cstdint>

#include "platform/core/object.hpp"
#include "platform/ui/animator.hpp"
#include "platform/ui/widgets.hpp"

class Tile : public nb::Component {
 public:
  bool MergedThisTurn = false;  // took part in a merge during the current move
  int IndexForRow = 0;          // 0 at the top
  int IndexForColumn = 0;       // 0 at the left

  void OnEnable() override { LookUpParts(); }

  std::int32_t Number() const { return _number; }
  void SetNumber(std::int32_t value);  // redraws; 0 empties the cell

  void Play_MergedAnimation();
  void Play_AppearAnimation();
  // The number has just come from `source` (a neighbour): it glides over from there in `seconds`.
  void Play_SlideAnimation(const Tile& source, float seconds);

 private:
  void LookUpParts();
  void ApplyStyle(std::int32_t value);
  nb::Animator* TheAnimator();

  std::int32_t _number = 0;
  nb::Ref<nb::Text> _tileText;
  nb::Ref<nb::Image> _tileImage;
  nb::Ref<nb::Animator> _animator;
};
