// The game's icon as the window shows it: the 64 px PNG rendered from packaging/numbloom.svg at
// build time, the same picture the desktop entry installs.
#pragma once
#include <span>

namespace game {

std::span<const unsigned char> AppIconPng();  // the bytes of a PNG file

}  // namespace game
