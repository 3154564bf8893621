#include "drills/practice_set.hpp"

#include <algorithm>
#include <array>
#include <deque>

namespace drills {

namespace {

// The two numbers the question maker draws for a fact, and back.
std::array<int, 2> Drawn(const Fact& f) {
  switch (f.operation) {
    case Operation::Divide: return {f.num2 == 0 ? 0 : f.num1 / f.num2, f.num2};
    case Operation::SquareRoot: return {f.Result(), 0};
    default: return {f.num1, f.num2};
  }
}

Fact FromDrawn(Operation op, int first, int second) {
  switch (op) {
    case Operation::Divide: return {op, first * second, second};
    case Operation::SquareRoot: return {op, first * first, 0};
    default: return {op, first, second};
  }
}

bool Valid(const Fact& f, const std::array<int, 2>& drawn, const OperandRows& ranges) {
  if (!ranges.first.Contains(drawn[0])) return false;
  if (f.operation == Operation::SquareRoot) return true;
  if (!ranges.second.Contains(drawn[1])) return false;
  return f.operation != Operation::Subtract || f.num1 > f.num2;  // differences stay at least 1
}

}  // namespace

std::optional<Operands> DealtOrDrawn(const std::optional<Fact>& dealt, Operation op, Level level,
                                     nb::RandomSource& random) {
  if (dealt) return Operands{dealt->num1, dealt->num2, dealt->Result()};
  return DrawOperands(op, level, random);
}

std::vector<Fact> PracticeSet(const std::vector<Fact>& missed, const std::optional<OperandRows>& ranges, size_t count) {
  std::vector<Fact> set;
  for (const Fact& f : missed)
    if (set.size() < count && std::find(set.begin(), set.end(), f) == set.end()) set.push_back(f);
  if (set.empty()) return set;

  if (ranges) {
    // Breadth first from the missed facts, so every neighbour one step away comes before any two
    // steps away.
    std::deque<Fact> frontier(set.begin(), set.end());
    while (set.size() < count && !frontier.empty()) {
      const Fact from = frontier.front();
      frontier.pop_front();
      const std::array<int, 2> d = Drawn(from);
      const std::array<std::array<int, 2>, 4> steps{
          {{d[0] - 1, d[1]}, {d[0] + 1, d[1]}, {d[0], d[1] - 1}, {d[0], d[1] + 1}}};
      for (const std::array<int, 2>& s : steps) {
        if (set.size() >= count) break;
        if (from.operation == Operation::SquareRoot && s[1] != d[1]) continue;
        const Fact near = FromDrawn(from.operation, s[0], s[1]);
        if (!Valid(near, s, *ranges) || std::find(set.begin(), set.end(), near) != set.end()) continue;
        set.push_back(near);
        frontier.push_back(near);
      }
    }
  }
  // Too few facts near enough: deal the set again from its start.
  for (size_t i = 0; set.size() < count; ++i) {
    const Fact again = set[i];
    set.push_back(again);
  }
  return set;
}

}  // namespace drills
