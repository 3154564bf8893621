/*
 * Gives the text of a Learn row, and the Fact behind it, from a table number and a row counted
 * from 1. The row writers and LearnFact must agree on the operands, or a card would show the state
 * of a different fact from the one printed on it.
 */
#include "drills/learn/data.hpp"

#include <cmath>
#include <cstdio>

namespace drills {

std::optional<LearnShape> LearnShapeOf(Operation op) {
  // Addition and Subtraction have no Learn screen.
  static const PerOperation<LearnShape> kShapes{std::nullopt,       std::nullopt,      LearnShape{10, 10},
                                                LearnShape{10, 10}, LearnShape{10, 5}, LearnShape{3, 10}};
  const LearnShape* shape = kShapes.At(op);
  return shape ? std::optional<LearnShape>(*shape) : std::nullopt;
}

std::string MultiplyRow(int n, int k) {
  return std::to_string(n) + "x" + std::to_string(k) + "=" + std::to_string(n * k);
}

// Built backwards from the quotient so that it always divides evenly: n = 4, k = 3 gives "12÷4=3".
std::string DivisionRow(int n, int k) {
  return std::to_string(n * k) + "÷" + std::to_string(n) + "=" + std::to_string(k);
}

// Seven significant digits: 100000 prints in full, while 10000000 turns into "1E+07".
std::string GeneralFormat(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", double(value));
  return buf;
}

std::string PowerResult(int n, int k) { return "= " + GeneralFormat(std::pow(float(n), float(k))); }

int SquareRootStart(int button) {
  switch (button) {
    case 1: return 1;
    case 2: return 11;
    case 3: return 21;
    default: return 0;
  }
}

// With start 11 and k = 3 the root is 13 and the row reads "√169 = 13".
std::string SquareRootRow(int start, int k) {
  const int r = start + k - 1;
  return kRootSign + GeneralFormat(float(r) * float(r)) + " = " + std::to_string(r);
}

// Operands are in the order the questions use: the dividend comes first for division, and a square
// root has 0 as its second.
Fact LearnFact(Operation op, int n, int k) {
  switch (op) {
    case Operation::Divide: return {op, n * k, n};
    case Operation::SquareRoot: {
      const int r = SquareRootStart(n) + k - 1;
      return {op, r * r, 0};
    }
    default: return {op, n, k};
  }
}

const MasteryLook& LookOf(progress::FactState state) {
  for (const MasteryLook& look : kMasteryLooks)
    if (look.state == state) return look;
  return kMasteryLooks.back();  // not reached: every state has a look
}

}  // namespace drills
