// The five equations of the number puzzle as data: the operator each one shows, how its operands
// are drawn, and the check that judges a pair of numbers against the shown result.
#pragma once
#include <array>
#include <cstdint>

#include "platform/random/random.hpp"

namespace minigames {

inline constexpr int kPuzzleEquations = 5;
inline constexpr int kPuzzleSlots = 2 * kPuzzleEquations;  // slots 2k and 2k + 1 belong to equation k

enum class PuzzleOperation : std::uint8_t { Add, Subtract, Multiply, Divide };

struct PuzzleEquation {
  PuzzleOperation operation;
  const char* glyph;  // drawn between the two slots
};

inline constexpr std::array<PuzzleEquation, kPuzzleEquations> kPuzzleEquationTable{{
    {PuzzleOperation::Add, "+"},
    {PuzzleOperation::Subtract, "\xE2\x88\x92"},  // −
    {PuzzleOperation::Multiply, "\xC3\x97"},      // ×
    {PuzzleOperation::Divide, "\xC3\xB7"},        // ÷
    {PuzzleOperation::Multiply, "\xC3\x97"},
}};

// One deal: the ten operands in equation order (a, b, m, c, d, e, f, f × g, h, l) and the five
// results shown.
struct PuzzleDeal {
  std::array<std::int32_t, kPuzzleSlots> operands{};
  std::array<std::int32_t, kPuzzleEquations> results{};
};

// Draws the operands of equations 0 to 4 in order from `random`.
PuzzleDeal DealPuzzle(nb::RandomSource& random);

// Whether `left op right` gives `result` for equation `k`. Division drops the remainder; a
// division by zero is never right.
bool EquationHolds(int k, std::int32_t left, std::int32_t right, std::int32_t result);

}  // namespace minigames
