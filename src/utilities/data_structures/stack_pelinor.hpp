// A last-in first-out stack over a vector; the top is the last element. Pop and Peek on an empty
// stack give the element type's default value instead of failing.
#pragma once
#include <algorithm>
#include <vector>

namespace Pelinor::Utilities::Scripts::DataStructures {

template <class T>
class Stack_Pelinor {
 public:
  void Push(T t) { stack.push_back(std::move(t)); }
  T Pop() {
    if (stack.empty()) return T{};
    T top = std::move(stack.back());
    stack.pop_back();
    return top;
  }
  T Peek() const { return stack.empty() ? T{} : stack.back(); }
  bool IsStackEmpty() const { return stack.empty(); }
  void ClearStack() { stack.clear(); }
  bool Contains(const T& t) const { return std::find(stack.begin(), stack.end(), t) != stack.end(); }
  int Count() const { return int(stack.size()); }

 private:
  std::vector<T> stack;
};

}  // namespace Pelinor::Utilities::Scripts::DataStructures
