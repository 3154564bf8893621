/*
 * Grades a fact from its newest-first answers and picks what to review. BoxOf counts the run of
 * right answers, RestDays turns the box into a waiting time, and IsDue holds that against the
 * clock. ReviewOrder combines these with StateOf to rank the facts.
 */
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
  // Right, right, wrong gives box 3; four right in a row reach box 5, so a fifth answer changes
  // nothing.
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

std::vector<history::FactRecord> ReviewOrder(std::vector<history::FactRecord> facts, std::int64_t now,
                                             std::size_t most) {
  struct Ranked {
    int group;  // 0 due, 1 shaky, 2 left out
    int box;
    std::int64_t waited;  // seconds past the rest of its box (due), or since last seen (shaky)
    std::size_t index;    // ties keep the store's order
  };
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const history::FactRecord& f = facts[i];
    const int box = BoxOf(f.recent);
    const std::int64_t since = now - f.lastSeen;
    // A fact answered once and right is in box 2: shaky, but resting for a day, so until then it
    // lands in group 1.
    if (IsDue(f.recent, f.lastSeen, now))
      ranked.push_back({0, box, since - std::int64_t(RestDays(box)) * 86400, i});
    else if (StateOf(f.recent) == FactState::Shaky)
      ranked.push_back({1, box, since, i});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.box != b.box) return a.box < b.box;
    if (a.waited != b.waited) return a.waited > b.waited;
    // The index leaves no ties, so std::sort, which is not stable, has one possible result.
    return a.index < b.index;
  });
  std::vector<history::FactRecord> out;
  for (std::size_t i = 0; i < ranked.size() && out.size() < most; ++i) out.push_back(std::move(facts[ranked[i].index]));
  return out;
}

}  // namespace progress
