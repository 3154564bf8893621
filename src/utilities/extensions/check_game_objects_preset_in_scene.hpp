// Which top-level objects of a scene carry a component: a top-level object that has T itself is
// listed; otherwise, when T lives somewhere below it, each direct child that has T is listed
// (deeper holders are not listed on their own). Inactive subtrees are not searched.
#pragma once
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace Pelinor::Utilities::Scripts {

struct GameObjectSerachResult {
  std::vector<nb::Ref<nb::GameObject>> foundGameObjects;
  int numberOfObjects = 0;
};

template <class T>
class CheckGameObjectsPresetInScene {
 public:
  static GameObjectSerachResult CheckForGameObject(const nb::Scene& scene) {
    GameObjectSerachResult result;
    for (const auto& top : scene.Root().Children()) {
      if (top->GetComponent<T>()) {
        Found(result, *top);
      } else if (top->GetComponentInChildren<T>()) {
        for (const auto& child : top->Children())
          if (child->GetComponent<T>()) Found(result, *child);
      }
    }
    return result;
  }

 private:
  static void Found(GameObjectSerachResult& result, nb::GameObject& object) {
    result.foundGameObjects.emplace_back(&object);
    ++result.numberOfObjects;
  }
};

}  // namespace Pelinor::Utilities::Scripts
