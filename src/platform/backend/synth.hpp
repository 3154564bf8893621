// Turns sound recipes into 16-bit mono samples. Pure computation, no SDL: tests and tools can
// synthesise and inspect every clip without an audio device.
#pragma once
#include <atomic>

#include "platform/backend/sound_recipe.hpp"

namespace nb {

Samples SynthEffect(const EffectRecipe& recipe, int rate);
// The whole tune; tails of the last notes wrap to the start so the loop has no seam. A set
// `cancel` makes it stop early (the result is then unfinished and must be thrown away).
Samples SynthMusic(const MusicRecipe& recipe, int rate, const std::atomic<bool>* cancel = nullptr);
double MusicSeconds(const MusicRecipe& recipe);
// Any recipe; ready samples are returned as they are.
Samples Synthesise(const ClipRecipe& recipe, int rate, const std::atomic<bool>* cancel = nullptr);

}  // namespace nb
