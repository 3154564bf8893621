/*
 * Plays named clips by writing an offset, scale and alpha into the transform's animation fields,
 * which leaves the object's own layout values untouched. Play picks the clip and shows its first
 * pose at once, Update moves it on by scaled time, and Apply works out the pose from the progress
 * t.
 */
#include "platform/ui/animator.hpp"

#include <cmath>

#include "platform/base/easing.hpp"
#include "platform/core/scene.hpp"

namespace nb {

void Animator::Play(const std::string& state, int, float normalizedTime) {
  auto it = states_.find(state);
  // An unknown state leaves the clip now playing as it is.
  if (it == states_.end()) {
    if (gameObject().scene())
      host().HostLog().Warning("animator on " + gameObject().name + " has no state \"" + state + "\"");
    return;
  }
  current_ = state;
  elapsed_ = std::max(0.f, normalizedTime) * it->second.duration;
  playing_ = true;
  Apply(it->second.duration > 0 ? elapsed_ / it->second.duration : 1);
}

// A trigger with no mapping is taken as a state name.
void Animator::SetTrigger(const std::string& trigger) {
  auto it = triggers_.find(trigger);
  Play(it != triggers_.end() ? it->second : trigger);
}

bool Animator::IsPlaying() const { return playing_ && enabled; }

void Animator::Update() {
  if (!playing_) return;
  const Clip& clip = states_[current_];
  elapsed_ += float(host().HostTime().deltaTime);
  float t = clip.duration > 0 ? elapsed_ / clip.duration : 1;
  if (t >= 1) {
    if (clip.loop) {
      // Keeping the remainder holds the loop in time: 2.3 seconds into a 2 second clip becomes
      // 0.3, so t = 0.15.
      elapsed_ = std::fmod(elapsed_, clip.duration);
      t = elapsed_ / clip.duration;
    } else {
      t = 1;
      playing_ = false;
    }
  }
  Apply(t);
}

void Animator::OnDisable() {
  // Leave the object at rest: the end pose of every clip is the identity.
  playing_ = false;
  Transform& tr = gameObject().transform;
  tr.animOffset = {0, 0};
  tr.animScale = 1;
  tr.animAlpha = 1;
}

void Animator::Apply(float t) {
  const Clip& clip = states_[current_];
  Transform& tr = gameObject().transform;
  // Every field is reset first, so a clip that sets only one leaves no trace of the clip before
  // it.
  tr.animOffset = {0, 0};
  tr.animScale = 1;
  tr.animAlpha = 1;
  switch (clip.kind) {
    case Clip::Kind::SlideIn: {
      // OutBack rises past 1 before it settles, so k turns negative and the object slips beyond
      // its resting place, then returns.
      const float k = 1 - Evaluate(Ease::OutBack, t);
      tr.animOffset = clip.offset * k;
      tr.animAlpha = std::min(1.f, 0.2f + t * 1.6f);
      break;
    }
    case Clip::Kind::Pop: tr.animScale = t < 1 ? 1 + clip.amount * std::sin(t * 3.14159265f) : 1; break;
    // Six full swings that die away as t nears 1.
    case Clip::Kind::Shake: tr.animOffset = {clip.offset.x * std::sin(t * 6 * 2 * 3.14159265f) * (1 - t), 0}; break;
    // The scale peaks at 1 + amount when t is 0.5 and is back at 1 at both ends, so loops join
    // smoothly.
    case Clip::Kind::Pulse: tr.animScale = 1 + clip.amount * 0.5f * (1 - std::cos(t * 2 * 3.14159265f)); break;
    case Clip::Kind::FadeIn: tr.animAlpha = t; break;
    case Clip::Kind::Idle: break;
  }
}

}  // namespace nb
