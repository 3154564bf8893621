/*
 * Runs component sequences as resumable tasks: Start runs one up to its first wait, and Tick
 * counts its wait down and resumes it when due. Stopping only marks an entry, and Sweep erases
 * marked entries later, because a sequence may stop itself while its own code is still on the
 * stack.
 */
#include "platform/time/scheduler.hpp"

#include <algorithm>
#include <limits>

#include "platform/core/object.hpp"

namespace nb {

void Scheduler::Start(Component& owner, Task task, std::string name, std::int64_t frame) {
  if (!task.Valid()) return;
  // A hidden object cannot run sequences (they would stop at once anyway).
  if (!owner.gameObject().activeInHierarchy()) return;
  // Tick walks the list by index, so erasing here during a tick would shift entries and make it
  // skip some.
  if (!ticking_) Sweep();
  entries_.push_back(
      std::make_unique<Entry>(Entry{Ref<Component>(&owner), &owner, std::move(name), std::move(task), frame}));
  // The reference stays good if the sequence starts others and the vector grows, as the entry
  // itself is on the heap.
  Entry& e = *entries_.back();
  Resume(e, frame);  // runs at once up to its first wait
}

void Scheduler::Resume(Entry& e, std::int64_t frame) {
  e.running = true;
  e.task.Resume();
  e.running = false;
  e.lastFrame = frame;
  if (e.task.Done()) e.stopped = true;
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->ownerRaw == &owner && e->name == name) e->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->ownerRaw == &owner) e->stopped = true;
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  for (auto& e : entries_)
    if (!e->stopped && e->ownerRaw == &owner && e->name == name) return true;
  return false;
}

void Scheduler::ClearWhere(const std::function<bool(const Component*)>& dying) {
  for (auto& e : entries_)
    if (!e->owner || dying(e->ownerRaw)) e->stopped = true;
  Sweep();
}

void Scheduler::Sweep() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; }),
                 entries_.end());
}

void Scheduler::Tick(const FrameTime& time) {
  ticking_ = true;
  // Sequences started during this tick land past n and wait for the next one; the second bound
  // covers a list that shrank meanwhile.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->running) continue;
    Component* owner = e->owner.get();
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e->stopped = true;
      continue;
    }
    if (e->lastFrame >= time.frameCount) continue;  // suspended during this very frame
    auto& p = e->task.Promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::Seconds:
        p.seconds -= time.deltaTime;
        // The tolerance absorbs rounding: taking 0.1 off 1.0 ten times leaves about 1.4e-16, which
        // would otherwise cost one more frame.
        due = p.seconds <= 1e-9;
        break;
      case WaitKind::RealSeconds:
        p.seconds -= time.unscaledDeltaTime;
        due = p.seconds <= 1e-9;
        break;
      // A count of 2 resumes on the second tick after the wait began; 1 or less resumes on the
      // first.
      case WaitKind::Frames: due = --p.frames <= 0; break;
      case WaitKind::None: due = true; break;
    }
    if (due) Resume(*e, time.frameCount);
  }
  ticking_ = false;
  Sweep();
}

bool Scheduler::HasPending() const {
  for (auto& e : entries_)
    if (!e->stopped) return true;
  return false;
}

double Scheduler::NextDueIn(double timeScale) const {
  double best = std::numeric_limits<double>::infinity();
  for (auto& e : entries_) {
    if (e->stopped || e->running) continue;
    const auto& p = const_cast<Task&>(e->task).Promise();
    switch (p.wait) {
      case WaitKind::Seconds:
        // Scaled waits are turned into real time: 2 seconds left at scale 0.5 are 4 real ones. At
        // scale 0 they never come due, so they are left out.
        if (timeScale > 0) best = std::min(best, std::max(0.0, p.seconds) / timeScale);
        break;
      case WaitKind::RealSeconds: best = std::min(best, std::max(0.0, p.seconds)); break;
      // Frame waits and plain yields want the very next tick.
      default: best = 0; break;
    }
  }
  return best == std::numeric_limits<double>::infinity() ? -1 : best;
}

}  // namespace nb
