// One grid cell of the path finder, and its order in the search heap: the lower FCost (then the
// lower HCost) ranks higher, so it comes out of the heap first.
#pragma once
#include <cstdint>

#include "platform/base/math.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

enum class Mode { TwoDimensional = 0, ThreeDimensonal = 1 };

class Node {
 public:
  Node() = default;
  Node(bool walkable, nb::Vec3 worldPoint, int x, int y)
      : Walkable(walkable), GridX(x), GridY(y), WorldPoint(worldPoint) {}

  bool Walkable = false;
  int GridX = 0;
  int GridY = 0;
  nb::Vec3 WorldPoint;
  Node* parent = nullptr;
  int HCost = 0;
  int GCost = 0;

  int FCost() const { return GCost + HCost; }
  int HeapIndex() const { return heapIndex; }
  void SetHeapIndex(int index) { heapIndex = index; }
  int CompareTo(const Node& nodeToCompare) const {
    int compare = Sign(FCost() - nodeToCompare.FCost());
    if (compare == 0) compare = Sign(HCost - nodeToCompare.HCost);
    return -compare;
  }
  // The same order as CompareTo as one number (costs are never negative), so the heap can
  // compare without reading the cell.
  std::uint64_t HeapPriority() const { return ~((std::uint64_t(std::uint32_t(FCost())) << 32) | std::uint32_t(HCost)); }

 private:
  friend class PathSearch;
  static int Sign(int v) { return (v > 0) - (v < 0); }
  int heapIndex = 0;
  // 2g: opened (in the heap) by search g; 2g + 1: closed by it. Anything else: untouched.
  std::uint32_t searchMark = 0;
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
