// One seedable engine for every draw the game makes. Range is inclusive at both ends.
//
// The engine (mt19937) is the same everywhere, but the standard library's distributions are not:
// libc++ (the browser build's) turns the same engine output into other numbers than libstdc++
// (the desktop's). So the draws are written out here, exactly as libstdc++ makes them (Lemire's
// multiply-and-shift with rejection for integers, one 32-bit draw per float), and both builds
// deal the same questions from the same seed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace nb {

// A uniform number in 0 .. span (inclusive) from the engine.
inline std::uint32_t DrawUpTo(std::mt19937& engine, std::uint32_t span) {
  if (span == UINT32_MAX) return std::uint32_t(engine());
  const std::uint32_t range = span + 1;
  std::uint64_t product = std::uint64_t(std::uint32_t(engine())) * range;
  std::uint32_t low = std::uint32_t(product);
  if (low < range) {
    const std::uint32_t threshold = std::uint32_t(0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t(std::uint32_t(engine())) * range;
      low = std::uint32_t(product);
    }
  }
  return std::uint32_t(product >> 32);
}

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  int Range(int lo, int hi) {  // lo..hi inclusive; swapped bounds are put right
    if (hi < lo) std::swap(lo, hi);
    return int(std::uint32_t(lo) + DrawUpTo(engine_, std::uint32_t(hi) - std::uint32_t(lo)));
  }
  float Value() {  // 0..1, never 1
    const float v = float(std::uint32_t(engine_())) / 4294967296.f;
    return v < 1.f ? v : 0.99999994f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  // The order std::shuffle gives with libstdc++ (pairs of swaps from one draw while the range
  // allows), for any sequence shorter than 65536.
  template <class It>
  void Shuffle(It first, It last) {
    const auto n = std::uint32_t(last - first);
    if (n < 2) return;
    if (n > 65535) {  // beyond what the game shuffles: a plain Fisher-Yates, the same everywhere
      for (std::uint32_t k = n - 1; k > 0; --k) std::iter_swap(first + k, first + DrawUpTo(engine_, k));
      return;
    }
    It i = first + 1;
    if (n % 2 == 0) std::iter_swap(i++, first + DrawUpTo(engine_, 1));
    while (i != last) {
      const std::uint32_t a = std::uint32_t(i - first) + 1, b = a + 1;
      const std::uint32_t x = DrawUpTo(engine_, a * b - 1);
      std::iter_swap(i++, first + x / b);
      std::iter_swap(i++, first + x % b);
    }
  }
  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace nb
