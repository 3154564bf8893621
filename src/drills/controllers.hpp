// Names every per-module controller after its mode row: a thin subclass of its mode
// family that only passes its own name, so `AdditionPractice` and `MultiplyPractice` are one
// controller reading two rows of data.
#pragma once
#include <string_view>

#include "platform/core/object.hpp"

#define NB_DRILL_CONTROLLER(Name, Family)       \
  class Name : public Family {                  \
   public:                                      \
    static constexpr const char* kName = #Name; \
    Name() : Family(kName) {}                   \
  }

namespace drills {
// Adds whichever of the listed controllers carries `name`; null when none does.
template <class... Controllers>
nb::Component* AddNamedController(nb::GameObject& panel, std::string_view name) {
  nb::Component* added = nullptr;
  ((added = (added == nullptr && name == Controllers::kName)
                ? static_cast<nb::Component*>(&panel.AddComponent<Controllers>())
                : added),
   ...);
  return added;
}
}  // namespace drills
