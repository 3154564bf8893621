// Keys of the Duel. Player 1 plays the bottom half with Q W E R, player 2 the top half (turned
// to face across the table) with U I O P. Each row of keys picks the options in the order they
// appear on screen from left to right, as a child at the keyboard sees them, so on the turned
// half U is P2Option3 and P is P2Option0.
#pragma once
#include <span>

#include "drills/keyboard.hpp"

namespace drills {

std::span<const KeyRow> DuelKeys();

}  // namespace drills
