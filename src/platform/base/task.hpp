// A timed sequence: a coroutine owned by a component and resumed by the frame loop.
//   Task Blink() { co_await WaitSeconds(0.4); ...; co_await NextFrame(); ... }
//   StartCoroutine(Blink(), "Blink");
// Waits count scaled time (time scale 0 freezes them) except WaitRealSeconds. A Task does nothing
// until a component starts it; it then runs at once up to its first wait.
#pragma once
#include <exception>
#include <utility>

#include "platform/base/coroutine.hpp"

namespace nb {

enum class WaitKind { None, Seconds, RealSeconds, Frames };

class Task {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;  // remaining, for Seconds / RealSeconds
    int frames = 0;      // remaining, for Frames
    Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // game code throws nothing
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return bool(h_); }
  bool Done() const { return !h_ || h_.done(); }
  promise_type& Promise() { return h_.promise(); }
  void Resume() {
    if (h_ && !h_.done()) {
      h_.promise().wait = WaitKind::None;
      h_.resume();
    }
  }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// What a sequence waits for: co_await WaitSeconds(0.4), WaitRealSeconds(1) (ignores the time
// scale, so a paused game can still count real seconds), WaitFrames(2).
template <WaitKind Kind>
struct Wait {
  double amount;
  explicit Wait(double n) : amount(n) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Kind;
    if (Kind == WaitKind::Frames)
      p.frames = int(amount);
    else
      p.seconds = amount;
  }
  void await_resume() const noexcept {}
};
using WaitSeconds = Wait<WaitKind::Seconds>;
using WaitRealSeconds = Wait<WaitKind::RealSeconds>;
using WaitFrames = Wait<WaitKind::Frames>;

inline WaitFrames NextFrame() { return WaitFrames(1); }

}  // namespace nb
