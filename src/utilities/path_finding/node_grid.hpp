// The cells of a grid in one flat array, indexed [x, y] (column-major: x * height + y), with the
// neighbour walk and step costs the search uses. Runtime-free: the Grid component lays it out
// over a level; tests and the benchmark fill it from a plain walkability array.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "utilities/path_finding/node.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding {

class NodeGrid {
 public:
  bool AllowDiagonalMovement = true;

  // Cells from a walkability table indexed x * height + y; world points are the cell indices.
  void Assign(int width, int height, const std::vector<bool>& walkable);
  void Resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(std::size_t(width_) * std::size_t(height_), Node{});
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int MaxSize() const { return width_ * height_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  Node& operator()(int x, int y) { return cells_[std::size_t(x) * std::size_t(height_) + std::size_t(y)]; }
  const Node& operator()(int x, int y) const { return cells_[std::size_t(x) * std::size_t(height_) + std::size_t(y)]; }

  // Neighbours in the fixed order dx = -1..1, then dy = -1..1, skipping the cell itself and, without
  // diagonal movement, the four corners. No allocation; the search walks them this way.
  template <class Fn>
  void ForEachNeighbour(const Node& node, Fn&& fn) {
    ForEachNeighbourStep(node, [&](Node& n, int /*stepCost*/) { fn(n); });
  }
  // The same walk, also handing over the cost of the step (10 straight, 14 diagonal). Cells off
  // the border take a path without bounds checks.
  template <class Fn>
  void ForEachNeighbourStep(const Node& node, Fn&& fn) {
    const int x = node.GridX, y = node.GridY;
    Node* here = &cells_[std::size_t(x) * std::size_t(height_) + std::size_t(y)];
    if (x > 0 && y > 0 && x < width_ - 1 && y < height_ - 1) {
      // Inner cell: every neighbour exists; the eight steps unrolled with constant offsets.
      const std::ptrdiff_t h = height_;
      const bool diagonal = AllowDiagonalMovement;
      if (diagonal) fn(here[-h - 1], 14);
      fn(here[-h], 10);
      if (diagonal) fn(here[-h + 1], 14);
      fn(here[-1], 10);
      fn(here[1], 10);
      if (diagonal) fn(here[h - 1], 14);
      fn(here[h], 10);
      if (diagonal) fn(here[h + 1], 14);
      return;
    }
    for (const Step& s : kSteps) {
      if (!AllowDiagonalMovement && s.cost == 14) continue;
      if (Contains(x + s.dx, y + s.dy)) fn(*(here + s.dx * std::ptrdiff_t(height_) + s.dy), s.cost);
    }
  }
  std::vector<Node*> GetNeighbours(const Node& node) {
    std::vector<Node*> out;
    ForEachNeighbour(node, [&](Node& n) { out.push_back(&n); });
    return out;
  }

  // A straight step costs 10, a diagonal one 14.
  static int GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.GridX - b.GridX), dy = std::abs(a.GridY - b.GridY);
    return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
  }

  // Marks for the next search: opened = 2g, closed = 2g + 1. When the counter wraps, every
  // cell's old mark is wiped so none can be mistaken for the new search's.
  std::uint32_t NextSearchGeneration() {
    generation_ += 2;
    if (generation_ == 0) {
      for (Node& n : cells_) n = Node(n.Walkable, n.WorldPoint, n.GridX, n.GridY);
      generation_ = 2;
    }
    return generation_;
  }

 private:
  struct Step {
    int dx, dy, cost;
  };
  static constexpr Step kSteps[8] = {{-1, -1, 14}, {-1, 0, 10}, {-1, 1, 14}, {0, -1, 10},
                                     {0, 1, 10},   {1, -1, 14}, {1, 0, 10},  {1, 1, 14}};
  std::vector<Node> cells_;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t generation_ = 0;  // even
};

inline void NodeGrid::Assign(int width, int height, const std::vector<bool>& walkable) {
  Resize(width, height);
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y) {
      const std::size_t i = std::size_t(x) * std::size_t(height_) + std::size_t(y);
      (*this)(x, y) = Node(i < walkable.size() && walkable[i], {float(x), float(y), 0}, x, y);
    }
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding
