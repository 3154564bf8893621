#include "game/sounds.hpp"

#include <array>

namespace game {
namespace {

using nb::Tone;
using nb::Wave;

// Short and soft; every tone fades in and out so no clip starts or ends with a click.
nb::EffectRecipe Click() {
  return {0.45f,
          {{0.000f, 0.045f, 1500, 900, Wave::Sine, 1.0f, 0.001f, 55, 0.01f},
           {0.000f, 0.020f, 3500, 3500, Wave::Noise, 0.25f, 0.001f, 160, 0.005f}}};
}
nb::EffectRecipe True() {  // bright rising chime: C6 then G6
  return {0.60f,
          {{0.00f, 0.30f, 1046.5f, 1046.5f, Wave::Chime, 0.8f, 0.003f, 8, 0.05f},
           {0.11f, 0.50f, 1568.0f, 1568.0f, Wave::Chime, 1.0f, 0.003f, 6, 0.10f}}};
}
nb::EffectRecipe False() {  // soft low descending buzz, not scary
  return {0.45f,
          {{0.00f, 0.17f, 233, 220, Wave::Reed, 0.9f, 0.012f, 3, 0.04f},
           {0.16f, 0.30f, 196, 175, Wave::Reed, 1.0f, 0.012f, 4, 0.12f}}};
}
nb::EffectRecipe LevelComplete() {  // C5 E5 G5 C6 arpeggio, then the chord rings
  return {0.60f,
          {{0.00f, 0.30f, 523.3f, 523.3f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
           {0.10f, 0.30f, 659.3f, 659.3f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
           {0.20f, 0.30f, 784.0f, 784.0f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
           {0.30f, 1.00f, 1046.5f, 1046.5f, Wave::Chime, 0.8f, 0.004f, 3, 0.30f},
           {0.30f, 1.00f, 523.3f, 523.3f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f},
           {0.30f, 1.00f, 659.3f, 659.3f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f},
           {0.30f, 1.00f, 784.0f, 784.0f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f}}};
}
nb::EffectRecipe BoxSelect() {  // a small rising pop
  return {0.45f, {{0.00f, 0.10f, 520, 1040, Wave::Sine, 1.0f, 0.002f, 22, 0.03f}}};
}
nb::EffectRecipe Move2048() {  // soft whoosh ending in a pop
  return {0.40f,
          {{0.00f, 0.16f, 900, 900, Wave::Noise, 0.6f, 0.060f, 8, 0.08f},
           {0.09f, 0.08f, 330, 620, Wave::Sine, 0.7f, 0.003f, 30, 0.03f}}};
}
nb::EffectRecipe Move15() {  // wood tap: two inharmonic partials and a click of noise
  return {0.50f,
          {{0.000f, 0.070f, 740, 700, Wave::Sine, 1.0f, 0.001f, 60, 0.02f},
           {0.000f, 0.040f, 2030, 1980, Wave::Sine, 0.35f, 0.001f, 110, 0.01f},
           {0.000f, 0.015f, 2800, 2800, Wave::Noise, 0.25f, 0.001f, 250, 0.005f}}};
}

struct Effect {
  const char* clip;  // as the audio sources ask for it
  nb::EffectRecipe (*recipe)();
};
constexpr std::array<Effect, 7> kEffects = {{
    {"click", Click},
    {"true", True},
    {"false", False},
    {"levelcomplete", LevelComplete},
    {"boxselect", BoxSelect},
    {"2048move", Move2048},
    {"15move", Move15},
}};

// --- Music: a calm 16-bar waltz in C major, one chord per bar, looping seamlessly. ---

enum class Chord : unsigned char { C, Dm, Em, F, G, Am };
// Chord tones as MIDI notes around middle C.
constexpr std::array<int, 3> kChordTones[6] = {{60, 64, 67}, {62, 65, 69}, {64, 67, 71},
                                               {65, 69, 72}, {67, 71, 74}, {57, 60, 64}};

constexpr Chord kBars[16] = {Chord::C, Chord::Am, Chord::F,  Chord::G,  Chord::C, Chord::Am, Chord::Dm, Chord::G,
                             Chord::F, Chord::G,  Chord::Em, Chord::Am, Chord::F, Chord::Dm, Chord::G,  Chord::G};

nb::MusicRecipe Waltz() {
  nb::MusicRecipe m{108,
                    3,
                    0.30f,
                    {Wave::Chime, 0.55f, 0.006f, 2.2f, 0.25f},   // music box melody
                    {Wave::Mellow, 0.50f, 0.010f, 1.6f, 0.30f},  // bass on the first beat
                    {Wave::Sine, 0.16f, 0.008f, 4.0f, 0.15f},    // soft chord on beats two and three
                    // Melody: bar by bar, beats counted from the start of the tune (three beats a bar).
                    {
                        {76, 0, 2},  {79, 2, 1},                // C   E  G
                        {81, 3, 2},  {76, 5, 1},                // Am  A  E
                        {77, 6, 1},  {81, 7, 1},  {84, 8, 1},   // F   F  A  C
                        {79, 9, 2},  {74, 11, 1},               // G   G  D
                        {76, 12, 1}, {74, 13, 1}, {72, 14, 1},  // C   E  D  C
                        {76, 15, 2}, {69, 17, 1},               // Am  E  A
                        {74, 18, 1}, {77, 19, 1}, {81, 20, 1},  // Dm  D  F  A
                        {79, 21, 3},                            // G   G
                        {81, 24, 2}, {77, 26, 1},               // F   A  F
                        {79, 27, 2}, {74, 29, 1},               // G   G  D
                        {76, 30, 1}, {79, 31, 1}, {76, 32, 1},  // Em  E  G  E
                        {81, 33, 2}, {84, 35, 1},               // Am  A  C
                        {84, 36, 1}, {81, 37, 1}, {77, 38, 1},  // F   C  A  F
                        {77, 39, 2}, {74, 41, 1},               // Dm  F  D
                        {74, 42, 1}, {79, 43, 1}, {71, 44, 1},  // G   D  G  B
                        {74, 45, 3},                            // G   D, leading back to the first E
                    },
                    {}};
  for (Chord c : kBars) m.bars.push_back(kChordTones[int(c)]);
  return m;
}

}  // namespace

std::vector<std::string> EffectClips() {
  std::vector<std::string> names;
  for (const Effect& e : kEffects) names.push_back(e.clip);
  return names;
}

std::vector<nb::NamedClip> Sounds() {
  std::vector<nb::NamedClip> all;
  for (const Effect& e : kEffects) all.push_back({e.clip, e.recipe()});
  all.push_back({kMusicClip, Waltz()});
  return all;
}

void RegisterSounds(nb::AudioDevice& audio) { audio.RegisterClips(Sounds()); }

}  // namespace game
