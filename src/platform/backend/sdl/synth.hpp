// Turns the sound recipes into 16-bit mono samples. Pure computation, no SDL: tests and tools
// can synthesise and inspect every clip without an audio device.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/sound_recipes.hpp"

namespace nb::sdl {

using Samples = std::vector<std::int16_t>;

Samples SynthEffect(const EffectRecipe& recipe, int rate);
// The whole tune; tails of the last notes wrap to the start so the loop has no seam. A set
// `cancel` makes it stop early (the result is then unfinished and must be thrown away).
Samples SynthMusic(const MusicRecipe& recipe, int rate, const std::atomic<bool>* cancel = nullptr);
double MusicSeconds(const MusicRecipe& recipe);

}  // namespace nb::sdl
