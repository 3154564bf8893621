// The frame loop in a page: the browser calls in (an animation frame, a pointer, a key, the back
// button, a resize) and the loop ticks the runtime and asks the page for the next frame only
// while something moves, a timed step is due or input waits: a still screen draws nothing and
// wakes nothing, as on the desktop.
//
// Once a script drives the page (window.numbloom.control) with a command that acts or waits, its
// clock is the script's, as with --control on the desktop: the page stops ticking on its own and
// real input is played at the script's next frames or wait.
#pragma once
#include <string>

#include "platform/backend/web/web_backend.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/runtime.hpp"

namespace nb {

class WebLoop {
 public:
  WebLoop(Runtime& rt, WebBackend& backend) : rt_(rt), backend_(backend) {}
  void Start();                                      // the first frame
  void Frame(double nowMs);                          // one animation frame; the page passes its timestamp
  bool Idle();                                       // the page has time: makes a sound ready; false when all are
  void Pointer(int kind, int id, float x, float y);  // kind: 0 down, 1 move, 2 up
  void KeyEvent(bool down, const std::string& name, unsigned modifiers);
  void Wheel(float delta);
  void Back();     // the browser's back button or gesture: the back key
  void Resized();  // the canvas changed size
  void TakeOverClock() { controlled_ = true; }
  bool Controlled() const { return controlled_; }

 private:
  void Wake();  // input arrived: a frame soon
  void ScheduleNext();
  Runtime& rt_;
  WebBackend& backend_;
  double last_ = -1;    // timestamp of the last frame
  double sleepMs_ = 0;  // how long the loop chose to sleep before this frame
  bool controlled_ = false;
  bool quit_ = false;
  bool releaseBack_ = false;
};

}  // namespace nb
