// What changed between two frames, as a few disjoint pixel rects to redraw and upload. Commands
// are matched in order (a small insertion or removal shifts nothing after it); every pixel
// outside the bounds of the unmatched commands is drawn by the same commands in the same order
// in both frames, so it keeps its value.
#pragma once
#include <cstddef>
#include <vector>

#include <SDL.h>

#include "platform/base/draw_list.hpp"

namespace nb::sdl {

// Every pixel the command may touch (antialiased edges and glyph overhang included), unclipped.
SDL_Rect CommandBounds(const DrawCmd& cmd);

// A command SDL draws by stretching or turning a texture even at rest: clipped, its pixels could
// shift by a rounding, so a region that shows part of it grows to show all of it.
bool NeedsWholeCopy(const DrawCmd& cmd);

struct Damage {
  bool whole = false;           // redraw and upload the whole screen
  std::vector<SDL_Rect> rects;  // otherwise these, disjoint and inside the screen; empty: nothing
};

// Unions overlapping rects and then the cheapest pairs until at most `limit` are left, all
// disjoint; the whole screen once they cover most of it.
Damage MergeRects(std::vector<SDL_Rect> rects, const SDL_Rect& screen, std::size_t limit = 8);

// The damage from frame `before` to frame `after`, each read from its first drawn command on
// (what an opaque cover hides never shows), grown so no stretched copy is clipped.
Damage FrameDamage(const DrawList& before, std::size_t beforeFirst, const DrawList& after, std::size_t afterFirst,
                   const SDL_Rect& screen);

// Grows the damage until each command that needs a whole copy lies wholly inside one rect or
// outside all of them.
void GrowForWholeCopies(Damage& damage, const DrawList& list, std::size_t first, const SDL_Rect& screen);

}  // namespace nb::sdl
