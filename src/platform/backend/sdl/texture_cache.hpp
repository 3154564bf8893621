// A texture cache bounded by bytes. Entries touched in the current frame are never evicted, so a
// frame that needs more than the budget still draws whole (the cache grows for that frame and
// shrinks back when the screen changes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/backend/sdl/sdl_handles.hpp"

namespace nb::sdl {

template <class Key, class Value, class Hash = std::hash<Key>>
class TextureCache {
 public:
  explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // The cached value for the key, marked as used this frame; nullptr on a miss.
  Value* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.frame = frame_;
    return &it->second.value;
  }
  Value& Insert(const Key& key, Value value, std::size_t bytes) {
    Shrink(bytes);
    auto& e = entries_[key];
    bytes_ -= e.bytes;
    e = Entry{std::move(value), bytes, frame_};
    bytes_ += bytes;
    return e.value;
  }
  void Erase(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
  void NextFrame() { ++frame_; }
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }

 private:
  struct Entry {
    Value value;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
  };
  // Drops least recently used entries from earlier frames until `extra` more bytes fit.
  void Shrink(std::size_t extra) {
    while (bytes_ + extra > budget_) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.frame != frame_ && (oldest == entries_.end() || it->second.frame < oldest->second.frame))
          oldest = it;
      if (oldest == entries_.end()) return;
      bytes_ -= oldest->second.bytes;
      entries_.erase(oldest);
    }
  }

  std::unordered_map<Key, Entry, Hash> entries_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace nb::sdl
