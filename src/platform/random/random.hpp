// One seedable engine for every draw the game makes. Range is inclusive at both ends.
#pragma once
#include <cstdint>
#include <random>

namespace nb {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  int Range(int lo, int hi) {  // lo..hi inclusive; swapped bounds are put right
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }
  float Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(engine_); }  // 0..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace nb
