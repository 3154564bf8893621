/*
 * Passes a press on a tile to the current board, if any.
 */
#include "minigames/fifteen/puzzle.hpp"

#include "minigames/fifteen/controller.hpp"

void Puzzle::OnPointerDown(const nb::PointerEvent&) {
  if (GameControllerfifteen* board = GameControllerfifteen::instance.get()) board->TileTapped(ID);
}
