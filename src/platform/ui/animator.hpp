// A per-object animator with our own visible clips. Each state is one clip that moves the object
// through the transform's anim fields (offset, scale, alpha), so layout is never overwritten.
//   anim.AddState("Intro", Clip::SlideIn({0, -300}, 0.5f));
//   anim.Play("Intro"); anim.SetTrigger("Right");
#pragma once
#include <map>
#include <string>

#include "platform/core/object.hpp"

namespace nb {

struct Clip {
  enum class Kind { SlideIn, Pop, Shake, Pulse, FadeIn, Idle } kind = Kind::Idle;
  float duration = 0.5f;
  Vec2 offset{0, 0};    // SlideIn start offset / Shake amplitude
  float amount = 0.2f;  // Pop overshoot / Pulse depth
  bool loop = false;
  static Clip SlideIn(Vec2 from, float seconds) { return {Kind::SlideIn, seconds, from, 0, false}; }
  static Clip Pop(float overshoot, float seconds) { return {Kind::Pop, seconds, {}, overshoot, false}; }
  static Clip Shake(float amplitude, float seconds) { return {Kind::Shake, seconds, {amplitude, 0}, 0, false}; }
  static Clip Pulse(float depth, float seconds, bool loop = true) { return {Kind::Pulse, seconds, {}, depth, loop}; }
  static Clip FadeIn(float seconds) { return {Kind::FadeIn, seconds, {}, 0, false}; }
  static Clip Idle() { return {}; }
};

class Animator : public ComponentT<Animator> {
 public:
  void AddState(const std::string& state, Clip clip) { states_[state] = clip; }
  void AddTrigger(const std::string& trigger, const std::string& state) { triggers_[trigger] = state; }
  // Plays a state from normalizedTime (0 = its start). layer is accepted for the callers' shape.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  void SetTrigger(const std::string& trigger);
  const std::string& CurrentState() const { return current_; }
  std::string StateName() const override { return current_; }
  bool IsPlaying() const;
  void Update() override;
  void OnDisable() override;
  bool IsAnimating() const override { return IsPlaying(); }

 private:
  void Apply(float t);
  std::map<std::string, Clip> states_;
  std::map<std::string, std::string> triggers_;
  std::string current_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace nb
