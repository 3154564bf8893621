// The questions of a "Practise these" game: the facts a child missed, then close neighbours.
// The missed facts come first, in the order they were missed. When there are fewer than the game
// needs, neighbours fill the rest, nearest first: the same operation with one of the numbers the
// question maker draws moved by one (Division: the quotient or the divisor; power: the base or
// the exponent; square root: the root), kept inside the level's ranges, no fact twice.
#pragma once
#include <optional>
#include <vector>

#include "drills/game_record.hpp"
#include "drills/questions.hpp"

namespace drills {

// `ranges`: the ranges the question maker draws from at the level being played (Division: the
// quotient, then the divisor; power: base, exponent; square root: the root, `second` unused).
// Without ranges no neighbour can be checked, so the missed facts are dealt again in turn; the
// same happens if the ranges hold fewer than `count` facts near the missed ones.
// The operands of a question: the dealt fact's when a practice game deals one, else drawn from the
// level's ranges as in any game (nothing for an operation without operand ranges).
std::optional<Operands> DealtOrDrawn(const std::optional<Fact>& dealt, Operation op, Level level,
                                     nb::RandomSource& random);

std::vector<Fact> PracticeSet(const std::vector<Fact>& missed, const std::optional<OperandRows>& ranges,
                              size_t count = 10);

}  // namespace drills
