// Sounds as data, for the audio contract: an app registers each clip it plays under a name,
// as a recipe a backend synthesises (effects as a few shaped tones, a tune as a note table
// played by three simple instruments) or as ready samples.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nb {

// Every clip is mono 16-bit at this rate: plenty for chimes and taps, half the synthesis work.
inline constexpr int kClipRate = 22050;

enum class Wave : unsigned char {
  Sine,
  Chime,   // sine with soft upper harmonics: bells, music box
  Reed,    // a few odd harmonics, rounded: a gentle buzz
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
  float peak;               // loudness of the finished clip, 0..1 of full scale
  std::vector<Tone> tones;  // mixed in this order
};

struct Note {
  int midi;     // 60 = middle C
  float beat;   // start, in beats from the start of the tune
  float beats;  // length in beats
};

struct Instrument {
  Wave wave;
  float gain, attack, decay, release;
};

// A looping tune: one chord per bar (bass on the first beat, the chord on the others) under a
// melody. Tails of the last notes wrap to the start, so the loop has no seam.
struct MusicRecipe {
  float bpm;
  int beatsPerBar;
  float peak;
  Instrument melody, bass, chord;
  std::vector<Note> notes;               // the melody
  std::vector<std::array<int, 3>> bars;  // each bar's chord as MIDI notes; the bass plays the
                                         // first an octave lower
};

using Samples = std::vector<std::int16_t>;  // mono, at kClipRate

using ClipRecipe = std::variant<EffectRecipe, MusicRecipe, Samples>;

struct NamedClip {
  std::string name;
  ClipRecipe recipe;
};

}  // namespace nb
