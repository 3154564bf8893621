// Texture copies that stay cheap whatever the destination size. SDL's software renderer blends
// a scaled or turned copy through a temporary surface of the whole, unclipped destination: for a
// shape blown up far past the screen (a runaway tween) that is gigabytes and seconds.
#pragma once
#include <SDL.h>

namespace nb::sdl {

// Upright, src scaled to dst: only the part of dst on screen is copied.
void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);

// Turned about its centre (and mirrored). Up to the screen's area this is RenderCopyEx, which
// filters smoothly and turns quarter turns exactly (an upside-down half screen); larger copies
// go through a textured quad, which the rasteriser clips.
void CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, float angle, bool mirrored,
                Uint8 alpha);

}  // namespace nb::sdl
