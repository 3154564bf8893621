// Tweens: move an object's scale, position or colour to a target over scaled time.
//   runtime().tweens.Scale(obj, {1.2f, 1.2f, 1}, 0.2f).SetEase(Ease::Linear).OnComplete([]{...});
// Default easing is out-quad. A tween whose object is destroyed ends without its callback.
#pragma once
#include <functional>
#include <vector>

#include "platform/base/clock.hpp"
#include "platform/base/easing.hpp"
#include "platform/base/math.hpp"
#include "platform/base/ref.hpp"

namespace nb {

class GameObject;

class TweenEngine;

class TweenHandle {
 public:
  TweenHandle(TweenEngine* engine, int id) : engine_(engine), id_(id) {}
  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& SetLoopPingPong();  // back and forth for ever
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetIgnoreTimeScale(bool ignore);
  int Id() const { return id_; }

 private:
  TweenEngine* engine_;
  int id_;
};

class TweenEngine {
 public:
  enum class Property { Scale, Position, Color };
  TweenHandle Scale(GameObject& target, Vec3 to, float duration);
  TweenHandle Move(GameObject& target, Vec2 to, float duration);      // anchoredPosition
  TweenHandle ColorTo(GameObject& target, Color to, float duration);  // Image or Text colour
  void Cancel(int id);
  void Cancel(const GameObject& target);
  void CancelAll();
  // Ends, without callbacks, the tweens of objects that are gone or that `dying` names.
  void CancelWhere(const std::function<bool(const GameObject*)>& dying);
  bool IsTweening(const GameObject& target) const;
  void Tick(const FrameTime& time);
  bool HasActive() const { return !tweens_.empty(); }
  size_t Count() const { return tweens_.size(); }

 private:
  friend class TweenHandle;
  struct Tween {
    int id;
    Ref<GameObject> target;
    Property property;
    Vec3 from, to;  // colour as r,g,b in 0..255 with alpha in `alphaFrom/To`
    float alphaFrom = 255, alphaTo = 255;
    float duration, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool pingPong = false, forward = true, ignoreTimeScale = false, started = false;
    std::function<void()> onComplete;
  };
  Tween* FindTween(int id);
  TweenHandle Start(GameObject& target, Property property, Vec3 to, float alphaTo, float duration);
  TweenHandle Add(Tween t);
  void Capture(Tween& t);
  void Apply(Tween& t, float k);
  std::vector<Tween> tweens_;
  int nextId_ = 1;
};

}  // namespace nb
