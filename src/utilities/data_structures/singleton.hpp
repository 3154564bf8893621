// A component base for "exactly one of these": Singleton<T>::Instance(runtime) finds the T in
// the active scene or among the objects kept across scene loads, or creates one on a new kept
// object "(singleton) T", so later scenes get the same instance. Creation runs under a lock, so
// two threads asking at once make at most one. Once any instance has been destroyed (Destroy,
// quitting) Instance returns null for good, so nothing re-creates a manager while the game tears
// down.
//
// Derived classes that override OnDestroy must call Singleton<T>::OnDestroy().
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "utilities/data_structures/type_name.hpp"

namespace Pelinor::Utilities::Scripts {

template <class T>
class Singleton : public nb::Component {
 public:
  static T* Instance(nb::Runtime& runtime) {
    const std::string name = TypeNameOf<T>();
    if (applicationIsQuitting) {
      runtime.log.Warning("[Singleton] Instance '" + name +
                          "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> hold(_lock);
    if (!_instance) {
      nb::Scene* scene = runtime.ActiveScene();
      if (!scene) return nullptr;
      std::vector<T*> found;
      scene->Root().GetComponentsInChildren<T>(found, false);
      runtime.PersistentRoot().GetComponentsInChildren<T>(found, false);
      if (!found.empty()) _instance = found.front();
      if (found.size() > 1) {
        runtime.log.Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
      } else if (found.empty()) {
        nb::GameObject& object = scene->CreateObject("(singleton) " + name);
        runtime.DontDestroyOnLoad(object);
        _instance = &object.AddComponent<T>();
        runtime.log.Info("[Singleton] An instance of " + name + " is needed in the scene, so '" + object.name +
                         "' was created to survive scene loads.");
      }
    }
    return _instance.get();
  }

  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline nb::Ref<T> _instance;
  static inline std::mutex _lock;
  static inline std::atomic<bool> applicationIsQuitting{false};
};

}  // namespace Pelinor::Utilities::Scripts
