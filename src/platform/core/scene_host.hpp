// What the object tree asks of whoever runs it. The runtime implements this; the tree knows
// nothing else about it, so everything in core/ (and the widgets above it) builds without the
// runtime's header.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/clock.hpp"
#include "platform/base/log.hpp"
#include "platform/base/task.hpp"

namespace nb {

class Component;
class GameObject;
class Runtime;

class SceneHost {
 public:
  virtual ~SceneHost() = default;

  virtual Runtime& Owner() = 0;  // what runtime() hands to components
  virtual Log& HostLog() = 0;
  virtual const FrameTime& HostTime() const = 0;

  // Lifecycle events of the live tree (never called while a scene is being built).
  virtual void ComponentAdded(Component& component) = 0;   // Awake, OnEnable, queue Start
  virtual void ObjectActivated(GameObject& object) = 0;    // before its OnEnable hooks
  virtual void ObjectDeactivated(GameObject& object) = 0;  // before its OnDisable hooks
  virtual void TreeChanged() = 0;                          // children reordered or moved
  virtual void ScheduleDestroy(GameObject& object) = 0;    // at the end of the frame
  virtual std::uint64_t StampCreation() = 0;               // increasing: order of creation

  // Timed sequences owned by a component.
  virtual void StartCoroutine(Component& owner, Task task, std::string name) = 0;
  virtual void StopCoroutine(const Component& owner, std::string_view name) = 0;
  virtual void StopAllCoroutines(const Component& owner) = 0;
};

}  // namespace nb
