// Per-frame input state. The backend feeds events; components read them in Update.
// Mouse and touch are both pointers: a mouse press, drag and release is one finger (id 0).
#pragma once
#include <string>
#include <vector>

#include "platform/base/math.hpp"

namespace nb {

enum class Key {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Tab,
  Count
};
Key KeyFromName(const std::string& name);  // "escape", "a", "left", "5"; None when unknown
const char* KeyName(Key key);

// Modifier keys held with a key press, as a bit set. A key table matches them exactly, so
// Ctrl+Q is not Q and Shift+Tab is not Tab.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1u << 0, kCtrl = 1u << 1, kAlt = 1u << 2 };
inline constexpr unsigned kAllModifiers = kShift | kCtrl | kAlt;
// "Ctrl+Shift+Tab" into the key and its modifiers (names as KeyFromName, modifiers ctrl, shift,
// alt in any case and order); false when a part is unknown or the key is missing.
bool ParseKeyChord(const std::string& chord, Key& key, unsigned& modifiers);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel } kind;
  int pointerId = 0;
  Vec2 position;
  Key key = Key::None;
  float wheel = 0;
  unsigned modifiers = kNoModifier;  // keys: the Modifier bits held with it
};

class Input {
 public:
  bool GetKeyDown(Key k) const { return down_[int(k)]; }
  // Went down this frame with exactly these modifiers held.
  bool GetKeyDown(Key k, unsigned modifiers) const { return down_[int(k)] && downModifiers_[int(k)] == modifiers; }
  bool GetKey(Key k) const { return held_[int(k)]; }
  bool GetKeyUp(Key k) const { return up_[int(k)]; }
  bool anyKeyDown() const;
  int touchCount() const { return int(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(size_t(index)); }
  bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  Vec2 mousePosition() const { return mouse_; }
  float mouseScrollDelta() const { return wheel_; }

  // Backend side: queue events, then the runtime applies them at the start of a frame.
  void Queue(const InputEvent& e) { queued_.push_back(e); }
  bool HasQueued() const { return !queued_.empty(); }
  void DropQueued() { queued_.clear(); }  // events that must never be seen (input gate closed)
  std::vector<InputEvent> BeginFrame();   // clears last frame's edges, applies queued, returns them

 private:
  bool down_[int(Key::Count)] = {};
  bool held_[int(Key::Count)] = {};
  bool up_[int(Key::Count)] = {};
  unsigned downModifiers_[int(Key::Count)] = {};
  std::vector<Touch> touches_;
  std::vector<InputEvent> queued_;
  Vec2 mouse_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  float wheel_ = 0;
};

}  // namespace nb
