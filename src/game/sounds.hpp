// The game's sounds as data: every effect is a few shaped tones, the music a calm waltz played
// by three simple instruments. Boot registers them all with the audio device; the audio sources
// ask for them by these names.
#pragma once
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"

namespace game {

inline constexpr const char* kMusicClip = "music";

std::vector<std::string> EffectClips();  // "click", "true", ... in registration order
std::vector<nb::NamedClip> Sounds();     // every effect, then the music
void RegisterSounds(nb::AudioDevice& audio);

}  // namespace game
