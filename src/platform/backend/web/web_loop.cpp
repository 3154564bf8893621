#include "platform/backend/web/web_loop.hpp"

#include <algorithm>
#include <cmath>

#include "platform/backend/web/js_calls.hpp"

namespace nb {
namespace {
constexpr double kMaxStepMs = 100;  // a stalled tab must not jump the game
}  // namespace

void WebLoop::Start() {
  rt_.ForceRedraw();
  nbw_schedule(0);
}

void WebLoop::Frame(double nowMs) {
  if (controlled_ || quit_) return;
  // Time the loop chose to sleep counts in full: a 3 s wait must last 3 s.
  const double dtMs = last_ < 0 ? 0 : std::clamp(nowMs - last_, 0.0, kMaxStepMs + sleepMs_);
  last_ = nowMs;
  rt_.Tick(dtMs / 1000);
  if (releaseBack_) {  // the back button is a press: down one frame, up the next
    releaseBack_ = false;
    KeyEvent(false, "escape", kNoModifier);
  }
  if (rt_.device.QuitRequested()) {
    quit_ = true;
    nbw_quit();
    return;
  }
  ScheduleNext();
}

void WebLoop::ScheduleNext() {
  if (rt_.WantsFrames() || rt_.input.HasQueued()) {
    sleepMs_ = 0;
    nbw_schedule(0);
    return;
  }
  const double wake = rt_.NextWakeIn();
  // Nothing scheduled: no frame until input arrives, however long that takes.
  sleepMs_ = wake < 0 ? 1e12 : std::max(0.0, wake * 1000);
  nbw_schedule(wake < 0 ? -1 : std::clamp(std::ceil(wake * 1000), 1.0, 3.6e6));
}

bool WebLoop::Idle() { return backend_.Audio().MakeOne(); }

void WebLoop::Wake() {
  if (!controlled_ && !quit_) nbw_schedule(0);
}

void WebLoop::Pointer(int kind, int id, float x, float y) {
  InputEvent e{};
  e.kind = kind == 0   ? InputEvent::Kind::PointerDown
           : kind == 2 ? InputEvent::Kind::PointerUp
                       : InputEvent::Kind::PointerMove;
  e.pointerId = id;
  e.position = {x, y};
  rt_.input.Queue(e);
  Wake();
}

void WebLoop::KeyEvent(bool down, const std::string& name, unsigned modifiers) {
  InputEvent e{};
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.key = KeyFromName(name);
  if (e.key == Key::None) return;
  e.modifiers = modifiers & kAllModifiers;
  rt_.input.Queue(e);
  Wake();
}

void WebLoop::Wheel(float delta) {
  InputEvent e{};
  e.kind = InputEvent::Kind::Wheel;
  e.wheel = delta;
  rt_.input.Queue(e);
  Wake();
}

void WebLoop::Back() {
  KeyEvent(true, "escape", kNoModifier);
  releaseBack_ = !controlled_;
  if (controlled_) KeyEvent(false, "escape", kNoModifier);  // the script's next frames play both
}

void WebLoop::Resized() {
  rt_.ForceRedraw();
  Wake();
}

}  // namespace nb
