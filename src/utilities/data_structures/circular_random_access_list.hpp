// Reads a list round and round: after the last element comes the first again.
//
// The list is class-wide, one per element type: every reader of one type reads the same list,
// and constructing a reader with a new list swaps it for all of them. Callers rely on that to
// point all their readers at fresh data in one step; give readers that must stay apart
// different element types. Reading an empty list gives T's default value.
#pragma once
#include <vector>

namespace Pelinor::Utilities::Scripts {

template <class T>
class CircularRandomAccessList {
 public:
  CircularRandomAccessList() : CircularRandomAccessList(0, {}) {}
  CircularRandomAccessList(int accessPoint, std::vector<T> list) {
    circularList = std::move(list);
    this->accessPoint = accessPoint < Length() ? accessPoint : -1;
    lastElement = currentElement = Wrap(accessPoint - 1);
    nextElement = -1;
  }

  // Returns the next element (not its index) and moves on.
  T GetNextIndex() {
    if (circularList.empty()) return T{};
    currentElement = nextElement = Wrap(currentElement + 1);
    return circularList[std::size_t(currentElement)];
  }

  int CurrentElement() const { return currentElement; }
  int AccessPoint() const { return accessPoint; }
  static const std::vector<T>& List() { return circularList; }

 private:
  static int Length() { return int(circularList.size()); }
  // One step of wrapping is all the reader ever needs.
  static int Wrap(int index) {
    if (index >= Length()) return 0;
    if (index < 0) return Length() - 1;
    return index;
  }

  static inline std::vector<T> circularList;
  int accessPoint = 0;
  int lastElement = 0;
  int nextElement = -1;
  int currentElement = 0;
};

}  // namespace Pelinor::Utilities::Scripts
