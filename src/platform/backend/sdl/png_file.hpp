// PNG in and out through libpng, which the font stack loads anyway: the window icon is read from
// the bytes the app embeds, screenshots are written from the frame read back, and tests read
// pictures back. Failures return null or false with the reason in `error`.
#pragma once
#include <span>
#include <string>

#include "platform/backend/sdl/sdl_handles.hpp"

namespace nb::sdl {

SurfacePtr DecodePng(std::span<const unsigned char> bytes, std::string& error);  // RGBA32
SurfacePtr LoadPng(const std::string& path, std::string& error);                 // RGBA32
// Any surface SDL can convert; written as 8-bit RGB (no alpha: frames are opaque).
bool SavePng(const SDL_Surface& picture, const std::string& path, std::string& error);

}  // namespace nb::sdl
