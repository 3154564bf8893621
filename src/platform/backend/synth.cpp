/*
 * Renders sound recipes by adding tones into a float buffer, which ToPcm then scales to 16-bit
 * samples in one pass. Effects get a buffer that ends with their last tone, while music gets one
 * of the loop's length and lets tails wrap. AddTone does the work for both; the music path first
 * turns notes, bass and chords into tones with Voice. Since scaling waits until everything is
 * mixed, gains matter only relative to one another, and recipe.peak sets the final level.
 */
#include "platform/backend/synth.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace nb {
namespace {

constexpr double kTau = 6.283185307179586;

// Note 69 maps to 440 Hz and twelve steps double it, so 57 gives 220 Hz.
double MidiHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Wave shapes from the fundamental's sine and cosine; harmonics by multiple-angle identities,
// so one oscillator per tone is enough.
double Shape(Wave w, double s, double c) {
  // This is sin(3x) written in s alone; s5 below is sin(5x), and 2 * s * c is sin(2x).
  const double s3 = 3 * s - 4 * s * s * s;
  switch (w) {
    case Wave::Sine: return s;
    case Wave::Chime: return s + 0.35 * (2 * s * c) + 0.12 * s3;
    case Wave::Reed: {
      const double s2 = s * s;
      const double s5 = s * (16 * s2 * s2 - 20 * s2 + 5);
      return s + 0.27 * s3 + 0.12 * s5;
    }
    case Wave::Mellow: return s - s3 / 9;
    case Wave::Noise: return 0;
  }
  return s;
}

// Attack and release shape the ends; the exponential decay runs as a per-sample factor.
double Edges(const Tone& t, double time) {
  double e = 1;
  if (t.attack > 0 && time < t.attack) e = time / t.attack;
  const double left = t.length - time;
  // Multiplies rather than replaces, so a tone shorter than attack plus release still rises and
  // falls without a jump.
  if (t.release > 0 && left < t.release) e *= std::max(0.0, left / t.release);
  return e;
}

// Adds one tone into the buffer; with wrap, samples past the end continue at the start.
void AddTone(std::vector<float>& out, int rate, const Tone& t, bool wrap) {
  const auto n = static_cast<long>(t.length * rate);
  const auto first = static_cast<long>(t.start * rate);
  const long size = long(out.size());
  const bool glide = t.freq != t.freqEnd;
  // A rotating unit vector gives sin/cos without a call per sample; glides recompute the step.
  double s = 0, c = 1, stepS = std::sin(kTau * t.freq / rate), stepC = std::cos(kTau * t.freq / rate);
  double phase = 0;
  std::uint32_t seed = 0x9E3779B9u ^ std::uint32_t(t.freq * 977);
  double low = 0, decay = 1;
  const double decayStep = std::exp(-double(t.decay) / rate);
  const double smooth = 1 - std::exp(-kTau * t.freq / rate);  // noise: one-pole low-pass at freq
  for (long i = 0; i < n; ++i) {
    long at = first + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    const double time = double(i) / rate;
    double v;
    if (t.wave == Wave::Noise) {
      seed = seed * 1664525u + 1013904223u;
      low += smooth * ((double(seed >> 8) / double(1u << 24)) * 2 - 1 - low);
      v = low * 2.5;
    } else if (glide) {
      // The pitch moves by equal ratios: 400 to 800 Hz passes 566 Hz halfway. Phase is summed step
      // by step because kTau * f * time would run ahead as f changes.
      const double f = t.freq * std::pow(double(t.freqEnd) / t.freq, time / t.length);
      phase += kTau * f / rate;
      v = Shape(t.wave, std::sin(phase), std::cos(phase));
    } else {
      v = Shape(t.wave, s, c);
      // Angle addition turns the vector by one step; both results are computed before either is
      // stored, as each needs the old pair.
      const double ns = s * stepC + c * stepS, nc = c * stepC - s * stepS;
      s = ns;
      c = nc;
    }
    out[std::size_t(at)] += float(v * t.gain * decay * Edges(t, time));
    decay *= decayStep;
  }
}

Samples ToPcm(const std::vector<float>& mix, float peak) {
  float top = 0;
  for (float v : mix) top = std::max(top, std::fabs(v));
  // A silent mix has no peak to divide by, so it stays silent.
  const float scale = top > 0 ? peak * 32767.f / top : 0.f;
  Samples pcm(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    pcm[i] = std::int16_t(std::lround(std::clamp(mix[i] * scale, -32767.f, 32767.f)));
  return pcm;
}

Tone Voice(const Instrument& ins, float start, float length, double hz) {
  return {start, length, float(hz), float(hz), ins.wave, ins.gain, ins.attack, ins.decay, ins.release};
}

}  // namespace

Samples SynthEffect(const EffectRecipe& recipe, int rate) {
  float length = 0;
  for (const Tone& t : recipe.tones) length = std::max(length, t.start + t.length);
  // The extra sample keeps the buffer non-empty even for a recipe without tones.
  std::vector<float> mix(std::size_t(length * rate) + 1, 0.f);
  for (const Tone& t : recipe.tones) AddTone(mix, rate, t, false);
  return ToPcm(mix, recipe.peak);
}

double MusicSeconds(const MusicRecipe& recipe) {
  return 60.0 / recipe.bpm * recipe.beatsPerBar * double(recipe.bars.size());
}

Samples SynthMusic(const MusicRecipe& recipe, int rate, const std::atomic<bool>* cancel) {
  const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
  const float beat = 60.f / recipe.bpm;
  std::vector<float> mix(std::size_t(std::lround(MusicSeconds(recipe) * rate)), 0.f);
  for (const Note& n : recipe.notes) {
    if (cancelled()) return {};
    AddTone(mix, rate, Voice(recipe.melody, n.beat * beat, n.beats * beat + 0.6f, MidiHz(n.midi)), true);
  }
  // Cancelling here only leaves the loop: the partial mix is still converted, so a non-empty
  // result does not prove a finished tune.
  for (std::size_t bar = 0; bar < recipe.bars.size() && !cancelled(); ++bar) {
    const std::array<int, 3>& tones = recipe.bars[bar];
    const float start = float(bar) * recipe.beatsPerBar * beat;
    AddTone(mix, rate, Voice(recipe.bass, start, recipe.beatsPerBar * beat + 0.3f, MidiHz(tones[0] - 12)), true);
    // Chords skip beat 0, which the bass starts alone: in a bar of four they enter on beats 1, 2
    // and 3.
    for (int b = 1; b < recipe.beatsPerBar; ++b)
      for (int k = 0; k < 3; ++k)
        AddTone(mix, rate, Voice(recipe.chord, start + b * beat, beat + 0.2f, MidiHz(tones[k])), true);
  }
  return ToPcm(mix, recipe.peak);
}

Samples Synthesise(const ClipRecipe& recipe, int rate, const std::atomic<bool>* cancel) {
  if (const auto* effect = std::get_if<EffectRecipe>(&recipe)) return SynthEffect(*effect, rate);
  if (const auto* music = std::get_if<MusicRecipe>(&recipe)) return SynthMusic(*music, rate, cancel);
  return std::get<Samples>(recipe);
}

}  // namespace nb
