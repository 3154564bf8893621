// A pool of inactive copies of a template object under one holder object. GetPooledObject hands
// out the first inactive copy (activating it is the caller's job) and, when every copy is busy,
// grows by growthAmount if the pool may grow. Copies that lack the component T are reported and
// left out of the pool. New and returned copies are placed at the world origin, wherever the
// holder has been moved.
//
// Messages: AffectAllPooledObjects(name[, param]) calls ReceiveMessage on every component of
// every pooled object that implements IMessageReceiver; objects with no receiver are skipped.
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "platform/world/world_transform.hpp"

namespace Pelinor::Utilities::Scripts {

class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;
  virtual void ReceiveMessage(std::string_view function, const std::vector<std::any>& param) = 0;
};

inline void SendMessage(nb::GameObject& object, std::string_view function, const std::vector<std::any>& param) {
  for (auto& c : object.Components())
    if (auto* receiver = dynamic_cast<IMessageReceiver*>(c.get())) receiver->ReceiveMessage(function, param);
}

template <class T>
class ObjectPool {
 public:
  // The holder object `name` is made at the top of `scene`; `obj` is the template to copy.
  ObjectPool(nb::Scene& scene, std::string name, const nb::GameObject& obj, int amount, bool canGrow, int growthAmount)
      : amount(amount), canGrow(canGrow), growthAmount(growthAmount), objectToPool(&obj), log(&scene.runtime().log) {
    Holder = &scene.CreateObject(std::move(name));
    AddObjects(amount);
  }

  nb::Ref<nb::GameObject> Holder;

  T* GetPooledObject() {
    for (auto& r : _pool)
      if (T* t = r.get(); t && !t->gameObject().activeSelf()) return t;
    return GrowPool();
  }

  T* GrowPool() {
    if (!canGrow) return nullptr;
    const std::size_t first = _pool.size();
    AddObjects(growthAmount);
    amount += growthAmount;
    return first < _pool.size() ? _pool[first].get() : nullptr;
  }

  void ReturnPooledObject(T& obj) {
    nb::GameObject& o = obj.gameObject();
    o.SetActive(false);
    if (Holder) o.SetParent(*Holder);
    o.transform.localPosition = WorldOriginUnderHolder();
  }

  void ReturnAllPooledObjects() {
    for (auto& r : _pool)
      if (T* t = r.get()) ReturnPooledObject(*t);
  }

  void AffectAllPooledObjects(std::string_view function) { AffectAllPooledObjects(function, {}); }
  void AffectAllPooledObjects(std::string_view function, const std::vector<std::any>& param) {
    for (auto& r : _pool)
      if (T* t = r.get()) SendMessage(t->gameObject(), function, param);
  }

  int GetCurrentPoolCount() const { return amount; }
  int GetCurrentActiveCount() const { return int(GetAllActiveObjects().size()); }
  std::vector<T*> GetAllActiveObjects() const {
    std::vector<T*> active;
    for (auto& r : _pool)
      if (T* t = r.get(); t && t->gameObject().activeSelf()) active.push_back(t);
    return active;
  }
  // Kept for callers of the old interface: it has never handed out objects.
  std::vector<T*> GetExactNumberOfPooledObjects(int /*number*/) const { return {}; }

 private:
  // The world origin in the holder's frame; the holder is public and may have been moved.
  nb::Vec3 WorldOriginUnderHolder() const {
    nb::Affine2D toHolder;
    if (!Holder || !nb::LocalToWorld(*Holder).Invert(toHolder)) return {0, 0, 0};
    const nb::Vec2 xy = toHolder.Apply({0, 0});
    return {xy.x, xy.y, -nb::WorldPosition(*Holder).z};
  }

  void AddObjects(int n) {
    const nb::GameObject* original = objectToPool.get();
    if (!original || !Holder) return;
    for (int i = 0; i < n; ++i) {
      nb::GameObject& copy = nb::Instantiate(*original, *Holder);
      copy.transform.localPosition = WorldOriginUnderHolder();
      copy.transform.rotation = 0;
      copy.SetActive(false);
      if (T* t = copy.GetComponent<T>())
        _pool.emplace_back(t);
      else
        log->Error("Object does not contain component");
    }
  }

  std::vector<nb::Ref<T>> _pool;
  int amount;
  bool canGrow;
  int growthAmount;
  nb::Ref<const nb::GameObject> objectToPool;
  nb::Log* log;
};

}  // namespace Pelinor::Utilities::Scripts
