// How well a child knows one fact, from its newest answers, and when it is due again.
// The same rule colours the Learn tables, fills the grown-up corner's lists and orders Review.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "progress/history_rows.hpp"

namespace progress {

enum class FactState { Unseen, Shaky, Known };

// How many of a fact's newest answers the rule reads.
constexpr int kAnswersRead = 5;

// Known: the newest answers (three, or two when there are only two) are all right.
// Shaky: answered, but once only or with a slip among the newest three. Unseen: never answered.
FactState StateOf(const std::vector<bool>& recentNewestFirst);

// Leitner boxes 1..5 over the stored answers: a fact climbs one box per right answer in a row,
// counted from the newest, and falls back to box 1 on a wrong one.
int BoxOf(const std::vector<bool>& recentNewestFirst);

// Days a fact rests in its box before it is due again: 0, 1, 3, 7, 14.
int RestDays(int box);

// Due when the rest of its box has passed since it was last seen (a wrong answer: at once).
bool IsDue(const std::vector<bool>& recentNewestFirst, std::int64_t lastSeen, std::int64_t now);

// The facts a Review asks, in the order it asks them, at most `most`: first the due ones, lowest
// box first and, within a box, the longest overdue first; then the shaky ones not yet due, lowest
// box first, then the longest unseen. Known facts that are not due are left out.
std::vector<history::FactRecord> ReviewOrder(std::vector<history::FactRecord> facts, std::int64_t now,
                                             std::size_t most);

}  // namespace progress
