// A binary heap in one fixed array, for priority queues. The item that compares greatest sits
// in slot 0; an item type that wants the smallest cost first negates its comparison (the path
// finder's Node does). Each item knows its own slot, which makes Contains O(1) and lets a caller
// raise an item's priority in place with UpdateItem.
//
// Contract:
//  - Capacity is fixed at construction; Add on a full heap refuses (returns false).
//  - RemoveFirstItem on an empty heap returns null and changes nothing.
//  - Contains only trusts a HeapIndex that names a used slot holding that very item.
//  - The heap stores pointers; items must outlive their stay in the heap, and an item's
//    priority may only change through UpdateItem while it is in the heap.
//  - An item type may also offer HeapPriority(): a value ordered exactly like CompareTo
//    (a.CompareTo(b) > 0 <=> a.HeapPriority() > b.HeapPriority()). The heap then keeps that key
//    beside each pointer and compares keys, never touching the items; order and results are
//    the same, the memory walk is not.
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

template <class T>
concept HasHeapPriority = requires(const T& item) {
  { item.HeapPriority() } -> std::totally_ordered;
};

namespace detail {
template <class T>
struct HeapSlot {  // plain pointer: compare through the items
  T* item = nullptr;
  HeapSlot() = default;
  explicit HeapSlot(T* t) : item(t) {}
  bool Less(const HeapSlot& o) const { return item->CompareTo(*o.item) < 0; }
};
template <class T>
requires HasHeapPriority<T>
struct HeapSlot<T> {  // pointer with its priority key
  using Key = decltype(std::declval<const T&>().HeapPriority());
  Key key{};
  T* item = nullptr;
  HeapSlot() = default;
  explicit HeapSlot(T* t) : key(t->HeapPriority()), item(t) {}
  bool Less(const HeapSlot& o) const { return key < o.key; }
};
}  // namespace detail

template <IHeapItem T>
class Heap {
 public:
  explicit Heap(int MaxHeapSize) : items(MaxHeapSize > 0 ? std::size_t(MaxHeapSize) : 0) {}

  int Count() const { return currentItemCount; }
  int Capacity() const { return int(items.size()); }

  bool Add(T& item) {
    if (currentItemCount >= Capacity()) return false;
    item.SetHeapIndex(currentItemCount);
    SortUp(Slot(&item), currentItemCount);
    ++currentItemCount;
    return true;
  }

  T* RemoveFirstItem() {
    if (currentItemCount == 0) return nullptr;
    T* first = items[0].item;
    --currentItemCount;
    const Slot last = items[std::size_t(currentItemCount)];
    items[std::size_t(currentItemCount)] = Slot();
    if (currentItemCount > 0) SortDown(last, 0);
    return first;
  }

  // For an item whose priority has risen; a lowered priority is not handled.
  void UpdateItem(T& item) {
    if (Contains(item)) SortUp(Slot(&item), item.HeapIndex());
  }

  bool Contains(const T& item) const {
    const int i = item.HeapIndex();
    return i >= 0 && i < currentItemCount && items[std::size_t(i)].item == &item;
  }

  // Empties the heap without giving back its array, so one heap serves many searches.
  void Clear() {
    for (int i = 0; i < currentItemCount; ++i) items[std::size_t(i)] = Slot();
    currentItemCount = 0;
  }

 private:
  using Slot = detail::HeapSlot<T>;

  // While the item compares greater than its parent it climbs; the climb moves the hole rather
  // than swapping pairs, which leaves slots and indices exactly as a chain of swaps would.
  void SortUp(const Slot& slot, int index) {
    while (index > 0) {
      const int parentIndex = (index - 1) / 2;
      if (!items[std::size_t(parentIndex)].Less(slot)) break;
      Place(items[std::size_t(parentIndex)], index);
      index = parentIndex;
    }
    Place(slot, index);
  }

  // Sinks below the greater child while it compares less than that child (left wins ties).
  void SortDown(const Slot& slot, int index) {
    for (;;) {
      const int left = 2 * index + 1, right = left + 1;
      if (left >= currentItemCount) break;
      // Written without a branch: which child wins is a coin flip to the processor.
      const int swapIndex =
          left + int(right < currentItemCount && items[std::size_t(left)].Less(items[std::size_t(right)]));
      if (!slot.Less(items[std::size_t(swapIndex)])) break;
      Place(items[std::size_t(swapIndex)], index);
      index = swapIndex;
    }
    Place(slot, index);
  }

  void Place(const Slot& slot, int index) {
    items[std::size_t(index)] = slot;
    slot.item->SetHeapIndex(index);
  }

  std::vector<Slot> items;
  int currentItemCount = 0;
};

}  // namespace Pelinor::Utilities::Scripts::DataStructures
