#include "minigames/number_puzzle/data.hpp"

namespace minigames {

PuzzleDeal DealPuzzle(nb::RandomSource& random) {
  PuzzleDeal d;
  auto& o = d.operands;
  auto& r = d.results;
  o[0] = random.Range(1, 39);  // a + b
  o[1] = random.Range(1, 19);
  r[0] = o[0] + o[1];
  o[2] = random.Range(5, 98);  // m − c, with c below m so the result stays positive
  o[3] = random.Range(1, o[2] - 1);
  r[1] = o[2] - o[3];
  o[4] = random.Range(1, 8);  // d × e
  o[5] = random.Range(1, 8);
  r[2] = o[4] * o[5];
  const std::int32_t f = random.Range(1, 19);  // (f × g) ÷ f: the division always comes out whole
  const std::int32_t g = random.Range(1, 9);
  o[6] = f;
  o[7] = f * g;
  r[3] = g;
  o[8] = random.Range(1, 8);  // h × l
  o[9] = random.Range(1, 8);
  r[4] = o[8] * o[9];
  return d;
}

bool EquationHolds(int k, std::int32_t left, std::int32_t right, std::int32_t result) {
  if (k < 0 || k >= kPuzzleEquations) return false;
  switch (kPuzzleEquationTable[size_t(k)].operation) {
    case PuzzleOperation::Add: return std::int64_t(left) + right == result;
    case PuzzleOperation::Subtract: return std::int64_t(left) - right == result;
    case PuzzleOperation::Multiply: return std::int64_t(left) * right == result;
    case PuzzleOperation::Divide: return right != 0 && left / right == result;
  }
  return false;
}

}  // namespace minigames
