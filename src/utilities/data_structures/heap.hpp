// A binary heap in one fixed array, for priority queues. The item that compares greatest sits
// in slot 0; an item type that wants the smallest cost first negates its comparison (the path
// finder's Node does). Each item knows its own slot, which makes Contains O(1) and lets a caller
// raise an item's priority in place with UpdateItem.
//
// Contract:
//  - Capacity is fixed at construction; Add on a full heap refuses (returns false).
//  - RemoveFirstItem on an empty heap returns null and changes nothing.
//  - Contains only trusts a HeapIndex that names a used slot holding that very item.
//  - The heap stores pointers; items must outlive their stay in the heap.
#pragma once
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace Pelinor::Utilities::Scripts::DataStructures {

// What a heap element offers: a comparison (positive = higher priority than `other`) and a
// read-write slot index that only the heap writes.
template <class T>
concept IHeapItem = requires(T& item, const T& other, int index) {
  { std::as_const(item).CompareTo(other) } -> std::convertible_to<int>;
  { std::as_const(item).HeapIndex() } -> std::convertible_to<int>;
  item.SetHeapIndex(index);
};

template <IHeapItem T>
class Heap {
 public:
  explicit Heap(int MaxHeapSize) : items(MaxHeapSize > 0 ? std::size_t(MaxHeapSize) : 0, nullptr) {}

  int Count() const { return currentItemCount; }
  int Capacity() const { return int(items.size()); }

  bool Add(T& item) {
    if (currentItemCount >= Capacity()) return false;
    item.SetHeapIndex(currentItemCount);
    items[std::size_t(currentItemCount)] = &item;
    SortUp(item);
    ++currentItemCount;
    return true;
  }

  T* RemoveFirstItem() {
    if (currentItemCount == 0) return nullptr;
    T* first = items[0];
    --currentItemCount;
    T* last = items[std::size_t(currentItemCount)];
    items[std::size_t(currentItemCount)] = nullptr;
    if (currentItemCount > 0) {
      items[0] = last;
      last->SetHeapIndex(0);
      SortDown(*last);
    }
    return first;
  }

  // For an item whose priority has risen; a lowered priority is not handled.
  void UpdateItem(T& item) {
    if (Contains(item)) SortUp(item);
  }

  bool Contains(const T& item) const {
    const int i = item.HeapIndex();
    return i >= 0 && i < currentItemCount && items[std::size_t(i)] == &item;
  }

  // Empties the heap without giving back its array, so one heap serves many searches.
  void Clear() {
    for (int i = 0; i < currentItemCount; ++i) items[std::size_t(i)] = nullptr;
    currentItemCount = 0;
  }

 private:
  void SortUp(T& item) {
    int index = item.HeapIndex();
    while (index > 0) {
      const int parentIndex = (index - 1) / 2;
      T* parent = items[std::size_t(parentIndex)];
      if (item.CompareTo(*parent) <= 0) break;
      Place(*parent, index);
      index = parentIndex;
    }
    Place(item, index);
  }

  void SortDown(T& item) {
    int index = item.HeapIndex();
    for (;;) {
      const int left = 2 * index + 1, right = left + 1;
      if (left >= currentItemCount) break;
      int swapIndex = left;
      if (right < currentItemCount &&
          items[std::size_t(left)]->CompareTo(*items[std::size_t(right)]) < 0)
        swapIndex = right;
      T* child = items[std::size_t(swapIndex)];
      if (item.CompareTo(*child) >= 0) break;
      Place(*child, index);
      index = swapIndex;
    }
    Place(item, index);
  }

  // The climb moves the hole rather than swapping pairs; the slots and indices end up exactly
  // as a chain of swaps would leave them.
  void Place(T& item, int index) {
    items[std::size_t(index)] = &item;
    item.SetHeapIndex(index);
  }

  std::vector<T*> items;
  int currentItemCount = 0;
};

}  // namespace Pelinor::Utilities::Scripts::DataStructures
