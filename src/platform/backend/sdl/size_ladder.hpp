// Sizes that change every frame (a scale tween, a pop) would rasterise a new texture each frame.
// SizeWatch tells them apart from sizes at rest: a family (a string in a colour, a corner shape)
// is moving when it asks for a size it did not ask for last frame. A moving family is drawn from
// a rung of a ~1.2x ladder, scaled down with filtering, so a tween rasterises a few rungs and
// not a size per frame; at rest it is rasterised at its exact size again.
#pragma once
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace nb::sdl {

// The smallest rung of the ladder 8, 10, 12, 14, 17, ... at or above size.
inline int LadderRung(float size) {
  if (!(size > 8)) return std::max(1, int(std::ceil(size)));
  const int k = int(std::ceil(std::log(size / 8.f) / std::log(1.2f) - 1e-4f));
  return std::max(int(std::ceil(size)), int(std::lround(8.f * std::pow(1.2f, float(k)))));
}

template <class Family, class Hash>
class SizeWatch {
 public:
  // Notes the size and says whether the family moved since last frame. A family first seen
  // this frame is at rest: a new screen draws exact sizes from its first frame.
  bool Moving(const Family& family, int size) {
    std::vector<int>& now = current_[family];
    if (std::find(now.begin(), now.end(), size) == now.end()) now.push_back(size);
    auto it = last_.find(family);
    return it != last_.end() && std::find(it->second.begin(), it->second.end(), size) == it->second.end();
  }
  void NextFrame() {
    last_.swap(current_);
    current_.clear();
  }

 private:
  std::unordered_map<Family, std::vector<int>, Hash> last_, current_;
};

}  // namespace nb::sdl
