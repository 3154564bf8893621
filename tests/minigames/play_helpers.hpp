// What the mini-game tests and the monkey share to play a game to its end as a child could:
// the fifteen puzzle read off its tiles and solved, the number puzzle's equations checked and
// planned from the numbers on screen, 2048 cells laid out by their numbers.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "minigames/game2048/tile.hpp"
#include "platform/ui/widgets.hpp"
#include "support/game_harness.hpp"

namespace mgtest {

// ---- the fifteen puzzle ----

constexpr int kSide = 4;
using Board = std::array<int, kSide * kSide>;  // reading order, 0 = the gap

// The tiles as the child sees them: the cell of each "ID-k" from where it stands on the board.
struct Seen {
  Board board{};
  std::array<std::string, kSide * kSide> names;  // the object at each cell ("" at the gap)
  int Gap() const { return int(std::find(board.begin(), board.end(), 0) - board.begin()); }
};

inline Seen Look(test::GameHarness& h) {
  struct Tile {
    std::string name;
    int number;
    nb::Vec2 at;
  };
  std::vector<Tile> tiles;
  const nb::GameObject* board = h.driver().Find("FifteenController");
  if (!board || !board->activeInHierarchy()) return {};
  for (const auto& o : board->Children()) {
    if (o->name.rfind("ID-", 0) != 0 || o->IsDestroyPending() || !o->activeSelf()) continue;
    // Where it stands in the world: y runs up, so the top row has the largest y.
    const nb::Vec3 p = o->transform.localPosition;
    const nb::Text* number = o->GetComponent<nb::Text>();
    tiles.push_back({o->name, number ? std::stoi(number->text) : -1, {p.x, -p.y}});
  }
  Seen s;
  if (tiles.size() != 15) return s;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Tile& t : tiles) {
    minX = std::min(minX, t.at.x), maxX = std::max(maxX, t.at.x);
    minY = std::min(minY, t.at.y), maxY = std::max(maxY, t.at.y);
  }
  // Every row and column holds at least three tiles, so the extremes are the outer cells.
  const float stepX = (maxX - minX) / 3, stepY = (maxY - minY) / 3;
  for (const Tile& t : tiles) {
    const int c = int(std::lround((t.at.x - minX) / stepX)), r = int(std::lround((t.at.y - minY) / stepY));
    s.board[size_t(kSide * r + c)] = t.number;
    s.names[size_t(kSide * r + c)] = t.name;
  }
  return s;
}

// Solvable, counted independently of the game's own test: the parity of the whole permutation
// (gap as 16) must equal the parity of the gap's distance from the bottom right corner.
inline bool Solvable(const Board& b) {
  Board p = b;
  for (int& v : p)
    if (v == 0) v = 16;
  int swaps = 0;
  for (int i = 0; i < 16; ++i)
    while (p[size_t(i)] != i + 1) {
      std::swap(p[size_t(i)], p[size_t(p[size_t(i)] - 1)]);
      ++swaps;
    }
  const int g = int(std::find(b.begin(), b.end(), 0) - b.begin());
  const int distance = (3 - g % 4) + (3 - g / 4);
  return swaps % 2 == distance % 2;
}

// A solution as the cells to tap, by weighted A* over Manhattan distance: not the shortest, but
// found at once.
inline std::vector<int> Solve(const Board& start) {
  const auto key = [](const Board& b) {
    std::uint64_t k = 0;
    for (int v : b) k = k << 4 | std::uint64_t(v);
    return k;
  };
  const auto cost = [](const Board& b) {
    int d = 0;
    for (int i = 0; i < 16; ++i)
      if (b[size_t(i)]) d += std::abs(i % 4 - (b[size_t(i)] - 1) % 4) + std::abs(i / 4 - (b[size_t(i)] - 1) / 4);
    return d;
  };
  struct Node {
    int f;
    int g;
    Board b;
    bool operator<(const Node& o) const { return f > o.f; }
  };
  std::unordered_map<std::uint64_t, std::pair<std::uint64_t, int>> from;  // key -> (parent key, tapped cell)
  std::unordered_map<std::uint64_t, Board> boards;
  std::priority_queue<Node> open;
  open.push({3 * cost(start), 0, start});
  from[key(start)] = {0, -1};
  boards[key(start)] = start;
  while (!open.empty()) {
    Node n = open.top();
    open.pop();
    if (cost(n.b) == 0) {
      std::vector<int> taps;
      for (std::uint64_t k = key(n.b); from[k].second >= 0; k = from[k].first) taps.push_back(from[k].second);
      std::reverse(taps.begin(), taps.end());
      return taps;
    }
    const int gap = int(std::find(n.b.begin(), n.b.end(), 0) - n.b.begin());
    for (int d : {-1, 1, -4, 4}) {
      const int cell = gap + d;
      if (cell < 0 || cell >= 16 || (std::abs(d) == 1 && cell / 4 != gap / 4)) continue;
      Board next = n.b;
      std::swap(next[size_t(gap)], next[size_t(cell)]);
      if (from.count(key(next))) continue;
      from[key(next)] = {key(n.b), cell};
      open.push({n.g + 1 + 3 * cost(next), n.g + 1, next});
    }
  }
  return {};
}

// ---- the number puzzle ----

// The four checks as a child would do them, in equation order: +, −, ×, ÷ (remainder dropped), ×.
inline const std::array<std::function<bool(int, int, int)>, 5> kHolds{{
    [](int x, int y, int r) { return x + y == r; },
    [](int x, int y, int r) { return x - y == r; },
    [](int x, int y, int r) { return x * y == r; },
    [](int x, int y, int r) { return y != 0 && x / y == r; },
    [](int x, int y, int r) { return x * y == r; },
}};

// Pool index pairs (left, right) for each equation from the numbers dealt and the results shown;
// `accept` may rule out a pair for an equation. Nothing when no plan exists.
inline std::optional<std::array<std::pair<int, int>, 5>> PlanPuzzle(
    const std::vector<int>& pool, const std::vector<int>& results,
    const std::function<bool(int k, int left, int right)>& accept = nullptr) {
  if (pool.size() != 10 || results.size() != 5) return std::nullopt;
  std::array<std::pair<int, int>, 5> plan{};
  std::array<bool, 10> used{};
  std::function<bool(int)> fill = [&](int k) {
    if (k == 5) return true;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        if (i == j || used[size_t(i)] || used[size_t(j)]) continue;
        if (!kHolds[size_t(k)](pool[size_t(i)], pool[size_t(j)], results[size_t(k)])) continue;
        if (accept && !accept(k, pool[size_t(i)], pool[size_t(j)])) continue;
        used[size_t(i)] = used[size_t(j)] = true;
        plan[size_t(k)] = {i, j};
        if (fill(k + 1)) return true;
        used[size_t(i)] = used[size_t(j)] = false;
      }
    return false;
  };
  if (!fill(0)) return std::nullopt;
  return plan;
}

// ---- 2048 ----

inline std::string CellName(int index) {
  std::string name = "Tile";
  name += char('0' + index / 4);
  name += char('0' + index % 4);
  return name;
}

// Lays out a board, row by row from the top left (0: an empty cell).
inline void SetBoard2048(test::GameHarness& h, const std::array<int, 16>& b) {
  for (int i = 0; i < 16; ++i) h.driver().Find(CellName(i))->GetComponent<Tile>()->SetNumber(b[size_t(i)]);
}

}  // namespace mgtest
