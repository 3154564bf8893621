/*
 * Turns queued events into the key, touch, mouse and wheel state that the getters answer from for
 * one frame, and translates key names and chords. BeginFrame first drops last frame's edges and
 * finished touches, then applies the queue in arrival order, so it has to run once per frame
 * before anything reads input. Held keys and the held mouse button carry over between frames until
 * a release event clears them.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace nb {

namespace {
// Indexed by Key, so the order must match the enum: "5" sits at 14, as Num5 does. A name left out
// would shift the later ones and leave a null at the end, which KeyFromName cannot compare.
const char* const kKeyNames[int(Key::Count)] = {
    "none", "escape", "return", "space", "backspace", "left", "right", "up", "down", "0", "1", "2", "3", "4",  "5", "6",
    "7",    "8",      "9",      "a",     "b",         "c",    "d",     "e",  "f",    "g", "h", "i", "j", "k",  "l", "m",
    "n",    "o",      "p",      "q",     "r",         "s",    "t",     "u",  "v",    "w", "x", "y", "z", "tab"};
}  // namespace

Key KeyFromName(const std::string& name) {
  std::string n = name;
  for (auto& ch : n) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (n == "back" || n == "esc") return Key::Escape;
  if (n == "enter") return Key::Return;
  for (int i = 1; i < int(Key::Count); ++i)
    if (n == kKeyNames[i]) return Key(i);
  return Key::None;
}

bool ParseKeyChord(const std::string& chord, Key& key, unsigned& modifiers) {
  key = Key::None;
  modifiers = kNoModifier;
  size_t start = 0;
  for (;;) {
    const size_t plus = chord.find('+', start);
    std::string part = chord.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    for (auto& ch : part) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The part after the last '+' is the key; those before it must be modifiers. "Ctrl+Shift+Tab"
    // sets kCtrl, adds kShift (2 | 1 = 3), then yields Key::Tab, while "Ctrl+" leaves an empty
    // part and fails.
    if (plus == std::string::npos) {
      key = KeyFromName(part);
      return key != Key::None;
    }
    if (part == "ctrl" || part == "control")
      modifiers |= kCtrl;
    else if (part == "shift")
      modifiers |= kShift;
    else if (part == "alt")
      modifiers |= kAlt;
    else
      return false;
    start = plus + 1;
  }
}

const char* KeyName(Key key) { return int(key) >= 0 && key < Key::Count ? kKeyNames[int(key)] : "none"; }

bool Input::anyKeyDown() const {
  for (int i = 1; i < int(Key::Count); ++i)
    if (down_[i]) return true;
  return mouseDown_;
}

std::vector<InputEvent> Input::BeginFrame() {
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);
  mouseDown_ = mouseUp_ = false;
  wheel_ = 0;
  // Touches that ended last frame are gone; the rest stand still until moved.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<InputEvent> events;
  events.swap(queued_);
  for (const InputEvent& e : events) {
    // Looked up afresh for each event, since adding a touch can invalidate iterators into the
    // vector.
    auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        if (e.key > Key::None && e.key < Key::Count) {
          down_[int(e.key)] = true;
          held_[int(e.key)] = true;
          // Not cleared with down_, so it means something only while down_ is set for that key.
          downModifiers_[int(e.key)] = e.modifiers & kAllModifiers;
        }
        break;
      case InputEvent::Kind::KeyUp:
        if (e.key > Key::None && e.key < Key::Count) {
          up_[int(e.key)] = true;
          held_[int(e.key)] = false;
        }
        break;
      case InputEvent::Kind::PointerDown:
        if (touch == touches_.end())
          touches_.push_back({e.pointerId, e.position, {0, 0}, TouchPhase::Began});
        else
          *touch = {e.pointerId, e.position, {0, 0}, TouchPhase::Began};
        if (e.pointerId == 0) {
          mouseDown_ = mouseHeld_ = true;
          mouse_ = e.position;
        }
        break;
      case InputEvent::Kind::PointerMove:
        if (touch != touches_.end()) {
          // Several moves in one frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
          touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
          touch->position = e.position;
          // A finger that lands and moves in the same frame stays Began, so readers still see the
          // touch start.
          if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        }
        if (e.pointerId == 0) mouse_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        if (touch != touches_.end()) {
          touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
          touch->position = e.position;
          touch->phase = TouchPhase::Ended;
        }
        if (e.pointerId == 0) {
          mouseUp_ = true;
          mouseHeld_ = false;
          mouse_ = e.position;
        }
        break;
      case InputEvent::Kind::Wheel: wheel_ += e.wheel; break;
    }
  }
  return events;
}

}  // namespace nb
