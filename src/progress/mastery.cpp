#include "progress/mastery.hpp"

#include <algorithm>
#include <array>

namespace progress {

FactState StateOf(const std::vector<bool>& recent) {
  if (recent.empty()) return FactState::Unseen;
  if (recent.size() < 2) return FactState::Shaky;
  const auto read = recent.begin() + std::min<std::ptrdiff_t>(3, std::ptrdiff_t(recent.size()));
  return std::all_of(recent.begin(), read, [](bool right) { return right; }) ? FactState::Known : FactState::Shaky;
}

int BoxOf(const std::vector<bool>& recent) {
  int box = 1;
  for (bool right : recent) {
    if (!right || box == 5) break;
    ++box;
  }
  return box;
}

int RestDays(int box) {
  static constexpr std::array<int, 5> kDays{0, 1, 3, 7, 14};
  return kDays[std::size_t(std::clamp(box, 1, 5) - 1)];
}

bool IsDue(const std::vector<bool>& recent, std::int64_t lastSeen, std::int64_t now) {
  if (recent.empty()) return true;
  return now - lastSeen >= std::int64_t(RestDays(BoxOf(recent))) * 86400;
}

}  // namespace progress
