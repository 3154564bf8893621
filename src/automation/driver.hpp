// Drives a runtime the way a child does: taps through hit testing, the back key, swipes, and a
// manual clock. Shared by the test harness and the game's script / control interface.
//
// Names: an object's unique name, or a path suffix ("AdditionHomePanel/Mode3"). When several
// objects match, the shown ones win; among several shown, the topmost in drawing order.
#pragma once
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace nb {

class Driver {
 public:
  explicit Driver(Runtime& rt, double frameSeconds = 1.0 / 60) : rt_(rt), frame_(frameSeconds) {}

  GameObject* Find(const std::string& name) const;  // null when nothing matches
  std::vector<GameObject*> FindAll(const std::string& name) const;
  // Press and release at the object's centre, one frame apart. False (with Why()) when the
  // object is missing or hidden. The tap goes through hit testing: something on top takes it.
  bool Tap(const std::string& name);
  bool TapAt(Vec2 pixels);
  // A real stroke across the object: pointer down, moves over the frames of about 0.2 s of game
  // time, up; about 40 % of the object's smaller side long.
  bool Swipe(const std::string& name, Vec2 direction);
  // A stroke from the object's centre by (dx, dy) window pixels over `seconds` of game time.
  bool Drag(const std::string& name, Vec2 delta, double seconds);
  // Press at the object's centre, run `seconds` of game time with the finger down, release
  // there. False (with Why()) as Tap.
  bool Hold(const std::string& name, double seconds);
  void Back() { Key(nb::Key::Escape); }
  // Key down (with the Modifier bits held) and up, one frame apart, as the backend queues them.
  void Key(nb::Key key, unsigned modifiers = nb::kNoModifier);
  void Frames(int n);
  void Advance(double seconds);                     // whole frames on the manual clock
  std::string Text(const std::string& name) const;  // the Text on it or below it
  bool Visible(const std::string& name) const;
  // The shown tree, one line: each object's name, text, button state, its screen rectangle
  // ("rect": [x, y, w, h] in window pixels, top left origin, y down) and the "state" a component
  // shows (an animator's state, a picture's name).
  std::string DumpJson() const;
  const std::string& Why() const { return why_; }

 private:
  bool CentreOf(const std::string& name, Vec2& centre);  // of a shown object, or Why()
  bool Stroke(GameObject* o, const std::string& name, Vec2 from, Vec2 to, double seconds);
  Runtime& rt_;
  double frame_;
  std::string why_;
};

}  // namespace nb
