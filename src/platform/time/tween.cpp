/*
 * Keeps running tweens in a vector and moves each one on in Tick: count down the delay, capture
 * the start value, ease the progress and write the result to the object. Handles hold an id and
 * look the tween up on each call, since the vector may move its elements; once the tween has
 * ended, their setters do nothing. Finished callbacks are collected and run after the whole list
 * has been walked.
 */
#include "platform/time/tween.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

namespace nb {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = engine_->FindTween(id_)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto* t = engine_->FindTween(id_)) t->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::SetLoopPingPong() {
  if (auto* t = engine_->FindTween(id_)) t->pingPong = true;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = engine_->FindTween(id_)) t->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (auto* t = engine_->FindTween(id_)) t->ignoreTimeScale = ignore;
  return *this;
}

TweenEngine::Tween* TweenEngine::FindTween(int id) {
  for (auto& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

// Tweens already on the same object are kept. Ticks go in the order added, so if two drive one
// property the later one wins.
TweenHandle TweenEngine::Add(Tween t) {
  t.id = nextId_++;
  tweens_.push_back(std::move(t));
  return TweenHandle(this, tweens_.back().id);
}

TweenHandle TweenEngine::Start(GameObject& target, Property property, Vec3 to, float alphaTo, float duration) {
  Tween t{};
  t.target = &target;
  t.property = property;
  t.to = to;
  t.alphaTo = alphaTo;
  t.duration = duration;
  return Add(std::move(t));
}

TweenHandle TweenEngine::Scale(GameObject& target, Vec3 to, float duration) {
  return Start(target, Property::Scale, to, 255, duration);
}

TweenHandle TweenEngine::Move(GameObject& target, Vec2 to, float duration) {
  return Start(target, Property::Position, {to.x, to.y, 0}, 255, duration);
}

// The colour channels travel as floats in 0..255 and are rounded only when written, so slow fades
// gather no rounding error.
TweenHandle TweenEngine::ColorTo(GameObject& target, Color to, float duration) {
  return Start(target, Property::Color, {float(to.r), float(to.g), float(to.b)}, float(to.a), duration);
}

void TweenEngine::Cancel(int id) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; }),
                tweens_.end());
}

void TweenEngine::Cancel(const GameObject& target) {
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target.get() == &target; }),
      tweens_.end());
}

void TweenEngine::CancelAll() { tweens_.clear(); }

void TweenEngine::CancelWhere(const std::function<bool(const GameObject*)>& dying) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [&](const Tween& t) { return !t.target || dying(t.target.get()); }),
                tweens_.end());
}

bool TweenEngine::IsTweening(const GameObject& target) const {
  for (auto& t : tweens_)
    if (t.target.get() == &target) return true;
  return false;
}

namespace {
Graphic* ColorTarget(GameObject& o) { return o.GetComponent<Graphic>(); }
}  // namespace

// The start value is read when the tween begins (after its delay), as a later tween on the same
// object may have moved it in between.
void TweenEngine::Capture(Tween& t) {
  GameObject& o = *t.target;
  switch (t.property) {
    case Property::Scale: t.from = o.transform.localScale; break;
    case Property::Position: t.from = {o.transform.anchoredPosition.x, o.transform.anchoredPosition.y, 0}; break;
    case Property::Color:
      // Without a Graphic nothing is captured and Apply writes nothing, but the tween still runs
      // its time and completes.
      if (Graphic* g = ColorTarget(o)) {
        t.from = {float(g->color.r), float(g->color.g), float(g->color.b)};
        t.alphaFrom = float(g->color.a);
      }
      break;
  }
  t.started = true;
}

void TweenEngine::Apply(Tween& t, float k) {
  GameObject& o = *t.target;
  const Vec3 v = t.from + (t.to - t.from) * k;
  switch (t.property) {
    case Property::Scale: o.transform.localScale = v; break;
    case Property::Position: o.transform.anchoredPosition = {v.x, v.y}; break;
    case Property::Color:
      if (Graphic* g = ColorTarget(o)) {
        // An easing that overshoots can push a channel outside 0..255, and the cast to 8 bits
        // would wrap it without the clamp.
        auto c8 = [](float f) { return std::uint8_t(std::clamp(std::lround(f), 0L, 255L)); };
        g->color = {c8(v.x), c8(v.y), c8(v.z), c8(t.alphaFrom + (t.alphaTo - t.alphaFrom) * k)};
      }
      break;
  }
}

void TweenEngine::Tick(const FrameTime& time) {
  // Callbacks may add or cancel tweens: walk by id over a snapshot.
  std::vector<int> ids;
  ids.reserve(tweens_.size());
  for (auto& t : tweens_) ids.push_back(t.id);
  std::vector<std::function<void()>> done;
  for (int id : ids) {
    // Looked up afresh for each id, as a Cancel earlier in the loop shifts the elements behind it.
    Tween* t = FindTween(id);
    if (!t) continue;
    if (!t->target) {
      Cancel(id);
      continue;
    }
    float dt = float(t->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    if (t->delay > 0) {
      t->delay -= dt;
      if (t->delay > 0) continue;
      // The part of the frame past the delay counts as progress: 0.1 of delay left and a step of
      // 0.25 give dt = 0.15.
      dt = -t->delay;
      t->delay = 0;
    }
    if (!t->started) Capture(*t);
    t->elapsed += dt;
    // A duration of 0 or less jumps to the end on the first tick after the delay, which also
    // avoids dividing by zero.
    const float k = t->duration <= 0 ? 1.f : std::min(1.f, t->elapsed / t->duration);
    // The way back runs the same curve in reverse, from 1 down to 0, so it retraces the way out.
    const float e = Evaluate(t->ease, t->forward ? k : 1 - k);
    Apply(*t, e);
    if (k < 1) continue;
    // A ping-pong tween turns round here and never gets to its callback; it lasts until it is
    // cancelled or its target is gone.
    if (t->pingPong) {
      t->forward = !t->forward;
      t->elapsed = 0;
      continue;
    }
    // The callback must be moved out before Cancel, which destroys the tween and leaves t
    // dangling.
    if (t->onComplete) done.push_back(std::move(t->onComplete));
    Cancel(id);
  }
  // With the walk over, callbacks can change the list freely. Cancelling a tween here does not
  // hold back a callback already collected, and tweens started here first move on the next Tick.
  for (auto& fn : done) fn();
}

}  // namespace nb
