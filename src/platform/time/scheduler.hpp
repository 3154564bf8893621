// Runs the timed sequences of all components, once per frame after Update.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.hpp"
#include "platform/base/ref.hpp"
#include "platform/base/task.hpp"

namespace nb {

class Component;
class GameObject;

class Scheduler {
 public:
  void Start(Component& owner, Task task, std::string name, std::int64_t frame);
  void Stop(const Component& owner, std::string_view name);  // every sequence of that name
  void StopAll(const Component& owner);
  void Tick(const FrameTime& time);
  bool HasPending() const;                   // anything waiting to run
  double NextDueIn(double timeScale) const;  // seconds of real time, or -1
  size_t Count() const { return entries_.size(); }
  bool IsRunning(const Component& owner, std::string_view name) const;
  void Clear() { entries_.clear(); }
  // Drops the sequences of owners that are gone or that `dying` names (a scene unloading).
  void ClearWhere(const std::function<bool(const Component*)>& dying);

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* ownerRaw;
    std::string name;
    Task task;
    std::int64_t lastFrame;
    bool stopped = false;
    bool running = false;  // inside Resume: its frame must not be destroyed now
  };
  void Resume(Entry& e, std::int64_t frame);
  void Sweep();
  // unique_ptr: a sequence may start others while it runs, and its entry must stay put.
  std::vector<std::unique_ptr<Entry>> entries_;
  bool ticking_ = false;  // no sweeping while Tick walks the list
};

}  // namespace nb
