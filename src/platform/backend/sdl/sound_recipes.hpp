// The game's sounds as data: every effect is a few shaped tones, the music a note table played
// by three simple instruments. synth.cpp turns these into samples at start-up.
#pragma once
#include <array>
#include <cstddef>

namespace nb::sdl {

enum class Wave : unsigned char {
  Sine,
  Chime,   // sine with soft upper harmonics: bells, music box
  Reed,    // a few odd harmonics, rounded: the gentle "wrong" buzz
  Mellow,  // near-triangle: bass
  Noise,   // filtered noise: whoosh, taps
};

// One tone: starts at `start` seconds, lasts `length`, glides from `freq` to `freqEnd` Hz.
// Envelope: linear attack, exponential decay (per second), linear release over the last part.
struct Tone {
  float start, length, freq, freqEnd;
  Wave wave;
  float gain, attack, decay, release;
};

struct EffectRecipe {
  const char* name;
  float peak;  // loudness of the finished clip, 0..1 of full scale
  const Tone* tones;
  int toneCount;
};

namespace recipes {
// Short and soft; every tone fades in and out so no clip starts or ends with a click.
inline constexpr Tone kClick[] = {
    {0.000f, 0.045f, 1500, 900, Wave::Sine, 1.0f, 0.001f, 55, 0.01f},
    {0.000f, 0.020f, 3500, 3500, Wave::Noise, 0.25f, 0.001f, 160, 0.005f},
};
inline constexpr Tone kTrue[] = {  // bright rising chime: C6 then G6
    {0.00f, 0.30f, 1046.5f, 1046.5f, Wave::Chime, 0.8f, 0.003f, 8, 0.05f},
    {0.11f, 0.50f, 1568.0f, 1568.0f, Wave::Chime, 1.0f, 0.003f, 6, 0.10f},
};
inline constexpr Tone kFalse[] = {  // soft low descending buzz, not scary
    {0.00f, 0.17f, 233, 220, Wave::Reed, 0.9f, 0.012f, 3, 0.04f},
    {0.16f, 0.30f, 196, 175, Wave::Reed, 1.0f, 0.012f, 4, 0.12f},
};
inline constexpr Tone kLevelComplete[] = {  // C5 E5 G5 C6 arpeggio, then the chord rings
    {0.00f, 0.30f, 523.3f, 523.3f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
    {0.10f, 0.30f, 659.3f, 659.3f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
    {0.20f, 0.30f, 784.0f, 784.0f, Wave::Chime, 0.7f, 0.004f, 6, 0.05f},
    {0.30f, 1.00f, 1046.5f, 1046.5f, Wave::Chime, 0.8f, 0.004f, 3, 0.30f},
    {0.30f, 1.00f, 523.3f, 523.3f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f},
    {0.30f, 1.00f, 659.3f, 659.3f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f},
    {0.30f, 1.00f, 784.0f, 784.0f, Wave::Chime, 0.45f, 0.010f, 3, 0.30f},
};
inline constexpr Tone kBoxSelect[] = {  // a small rising pop
    {0.00f, 0.10f, 520, 1040, Wave::Sine, 1.0f, 0.002f, 22, 0.03f},
};
inline constexpr Tone k2048Move[] = {  // soft whoosh ending in a pop
    {0.00f, 0.16f, 900, 900, Wave::Noise, 0.6f, 0.060f, 8, 0.08f},
    {0.09f, 0.08f, 330, 620, Wave::Sine, 0.7f, 0.003f, 30, 0.03f},
};
inline constexpr Tone k15Move[] = {  // wood tap: two inharmonic partials and a click of noise
    {0.000f, 0.070f, 740, 700, Wave::Sine, 1.0f, 0.001f, 60, 0.02f},
    {0.000f, 0.040f, 2030, 1980, Wave::Sine, 0.35f, 0.001f, 110, 0.01f},
    {0.000f, 0.015f, 2800, 2800, Wave::Noise, 0.25f, 0.001f, 250, 0.005f},
};
}  // namespace recipes

template <std::size_t N>
constexpr EffectRecipe Recipe(const char* name, float peak, const Tone (&tones)[N]) {
  return {name, peak, tones, int(N)};
}
// Clip names as the audio sources ask for them.
inline constexpr std::array<EffectRecipe, 7> kEffects = {
    Recipe("click", 0.45f, recipes::kClick),
    Recipe("true", 0.60f, recipes::kTrue),
    Recipe("false", 0.45f, recipes::kFalse),
    Recipe("levelcomplete", 0.60f, recipes::kLevelComplete),
    Recipe("boxselect", 0.45f, recipes::kBoxSelect),
    Recipe("2048move", 0.40f, recipes::k2048Move),
    Recipe("15move", 0.50f, recipes::k15Move),
};
inline constexpr const char* kMusicClip = "music";

// --- Music: a calm 16-bar waltz in C major, one chord per bar, looping seamlessly. ---

struct Note {
  int midi;        // 60 = middle C
  float beat;      // start, in beats from the start of the tune
  float beats;     // length in beats
};

enum class Chord : unsigned char { C, Dm, Em, F, G, Am };
// Chord tones as MIDI notes around middle C; the bass plays the first an octave and a half lower.
inline constexpr int kChordTones[6][3] = {
    {60, 64, 67}, {62, 65, 69}, {64, 67, 71}, {65, 69, 72}, {67, 71, 74}, {57, 60, 64}};

struct Instrument {
  Wave wave;
  float gain, attack, decay, release;
};

struct MusicRecipe {
  float bpm;
  int beatsPerBar;
  float peak;
  Instrument melody, bass, chord;
};

inline constexpr MusicRecipe kMusic{
    108, 3, 0.30f,
    {Wave::Chime, 0.55f, 0.006f, 2.2f, 0.25f},   // music box melody
    {Wave::Mellow, 0.50f, 0.010f, 1.6f, 0.30f},  // bass on the first beat
    {Wave::Sine, 0.16f, 0.008f, 4.0f, 0.15f},    // soft chord on beats two and three
};

inline constexpr Chord kBars[16] = {Chord::C, Chord::Am, Chord::F,  Chord::G,  Chord::C, Chord::Am,
                                    Chord::Dm, Chord::G, Chord::F,  Chord::G,  Chord::Em, Chord::Am,
                                    Chord::F, Chord::Dm, Chord::G,  Chord::G};

// Melody: bar by bar, beats counted from the start of the tune (three beats a bar).
inline constexpr Note kMelody[] = {
    {76, 0, 2},  {79, 2, 1},                 // C   E  G
    {81, 3, 2},  {76, 5, 1},                 // Am  A  E
    {77, 6, 1},  {81, 7, 1},  {84, 8, 1},    // F   F  A  C
    {79, 9, 2},  {74, 11, 1},                // G   G  D
    {76, 12, 1}, {74, 13, 1}, {72, 14, 1},   // C   E  D  C
    {76, 15, 2}, {69, 17, 1},                // Am  E  A
    {74, 18, 1}, {77, 19, 1}, {81, 20, 1},   // Dm  D  F  A
    {79, 21, 3},                             // G   G
    {81, 24, 2}, {77, 26, 1},                // F   A  F
    {79, 27, 2}, {74, 29, 1},                // G   G  D
    {76, 30, 1}, {79, 31, 1}, {76, 32, 1},   // Em  E  G  E
    {81, 33, 2}, {84, 35, 1},                // Am  A  C
    {84, 36, 1}, {81, 37, 1}, {77, 38, 1},   // F   C  A  F
    {77, 39, 2}, {74, 41, 1},                // Dm  F  D
    {74, 42, 1}, {79, 43, 1}, {71, 44, 1},   // G   D  G  B
    {74, 45, 3},                             // G   D, leading back to the first E
};

}  // namespace nb::sdl
