#include "minigames/game2048/touch_input.hpp"

#include <cmath>

#include "minigames/game2048/controller.hpp"
#include "platform/runtime/runtime.hpp"

void TouchInputManager::Update() {
  if (!_gm) _gm = twofourGameManager::Instance;
  if (!_gm || _gm->State != GameState::Playing) return;
  const nb::Input& input = runtime().input;
  // Arrow keys go through the same gate as a stroke: one key, one move, only while playing.
  constexpr struct {
    nb::Key key;
    MoveDirection direction;
  } kKeys[] = {{nb::Key::Left, MoveDirection::Left},
               {nb::Key::Right, MoveDirection::Right},
               {nb::Key::Up, MoveDirection::Up},
               {nb::Key::Down, MoveDirection::Down}};
  for (const auto& k : kKeys)
    if (input.GetKeyDown(k.key) && _gm->State == GameState::Playing) _gm->Move(k.direction);
  for (int i = 0; i < input.touchCount() && _gm && _gm->State == GameState::Playing; ++i) {
    const nb::Touch& t = input.GetTouch(i);
    switch (t.phase) {
      case nb::TouchPhase::Began:
        _isSwipe = true;
        _fingerStartTime = float(runtime().time.time);
        _fingerStartPos = t.position;
        break;
      case nb::TouchPhase::Canceled: _isSwipe = false; break;
      case nb::TouchPhase::Ended: TouchEnded(t.position, *_gm); break;
      default: break;
    }
  }
}

void TouchInputManager::TouchEnded(nb::Vec2 position, twofourGameManager& gm) {
  const bool started = _isSwipe;
  // One start makes at most one move: a stroke begun while the board was busy (its start never
  // recorded) must not be measured from an older stroke's start.
  _isSwipe = false;
  if (!started) return;
  if (float(runtime().time.time) - _fingerStartTime >= maxSwipeTime) return;
  // Window pixels grow downwards; the stroke is read with y growing upwards.
  const float dx = position.x - _fingerStartPos.x;
  const float dy = _fingerStartPos.y - position.y;
  if (std::sqrt(dx * dx + dy * dy) <= minSwipeDist) return;
  if (std::fabs(dx) > std::fabs(dy))
    gm.Move(dx > 0 ? MoveDirection::Right : MoveDirection::Left);
  else
    gm.Move(dy > 0 ? MoveDirection::Up : MoveDirection::Down);
}
