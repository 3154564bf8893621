// Turns a finger stroke (or a mouse drag: the same pointer) into one move of the 2048 board: at
// least minSwipeDist pixels, quicker than maxSwipeTime seconds. The larger side of the stroke
// picks the direction; a perfect diagonal counts as vertical. On a desktop the arrow keys make
// the same moves. Nothing is read while the board is not waiting for a move.
#pragma once
#include "platform/base/math.hpp"
#include "platform/core/object.hpp"

class twofourGameManager;

class TouchInputManager : public nb::Component {
 public:
  float minSwipeDist = 50;    // pixels; a stroke must be longer
  float maxSwipeTime = 1.5f;  // seconds; a stroke must be quicker

  void Update() override;

 private:
  void TouchEnded(nb::Vec2 position, twofourGameManager& gm);

  float _fingerStartTime = 0;
  nb::Vec2 _fingerStartPos{0, 0};
  bool _isSwipe = false;
  nb::Ref<twofourGameManager> _gm;
};
