// Weak handles with an alive test. Objects and components carry a life token; a Ref reads as
// empty once its target has been destroyed (at the end of the frame it was removed in), so a
// class-wide Instance field that refers to a dead manager counts as unregistered.
#pragma once
#include <cassert>
#include <memory>

namespace nb {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}  // a copy is a new life
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  std::weak_ptr<char> Token() const { return token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: a plain pointer to a live object converts
    if (target) {
      ptr_ = target;
      token_ = static_cast<const Lifetime*>(target)->Token();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferenced an empty or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace nb
