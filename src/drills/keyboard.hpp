// Keyboard play: each family's key table presses the panel's own buttons, exactly as a tap at the
// button's centre would (same handlers, same sounds, the press effect), and nothing a tap could
// not reach: a hidden, disabled or covered button (an overlay, an ad) takes no key either.
//
// The focus ring shows keyboard users where their keys land. It appears only after a key of the
// table was used and goes away at the next touch or click, so touch players never see it.
#pragma once
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input.hpp"

namespace nb {
class Runtime;
}

namespace drills {

// One row of a key table: the key, with exactly these modifiers held, presses the panel's
// button of that name. Several rows may share a key: the first whose button a tap would reach
// takes the press (Enter in Play: Next once it is shown, else Check). `pick` chooses the button
// at press time instead, for keys that depend on the screen's state (Tab: the next answer box).
struct KeyRow {
  nb::Key key;
  unsigned modifiers;
  std::string_view button;
  nb::GameObject* (*pick)(nb::GameObject& panel, unsigned modifiers) = nullptr;
};

// Presses `target` as a tap at its centre would; false (nothing run) when such a tap would land
// on something else or nowhere.
bool PressLikeTap(nb::Runtime& rt, nb::GameObject& target);

// Where a keyboard user's ring is drawn: a child of the focused object, drawn over it and never
// hit by taps. One ring at a time per owner.
class FocusRing {
 public:
  void MoveTo(nb::GameObject* target);  // null hides it
  nb::GameObject* Target() const { return target_.get(); }

 private:
  nb::Ref<nb::GameObject> target_;
  nb::Ref<nb::GameObject> ring_;
};

// The key table of one mode panel. Keys are read only while the panel is shown.
class KeyboardControls : public nb::Component {
 public:
  explicit KeyboardControls(std::span<const KeyRow> rows) : rows_(rows) {}
  // Where the ring goes after a key: by default the button the key pressed. Play points it at
  // the selected answer box, where the digits go.
  std::function<nb::GameObject*()> focus;
  void Update() override;
  void OnDisable() override { ring_.MoveTo(nullptr); }
  const FocusRing& Ring() const { return ring_; }

 private:
  std::span<const KeyRow> rows_;
  FocusRing ring_;
  nb::Ref<nb::GameObject> lastPressed_;
  bool keyboardUsed_ = false;
};

}  // namespace drills
