// Made-up play for pictures and measurements, never for a child's own history: a scripted month
// (a few games most days, five modules, accuracy rising week by week, so a plot of it has a
// shape), a year of 10,000 ten-answer games (100,000 answers) for the benchmarks, and a few weeks
// of single facts for the coloured Learn tables and Review (the seven times table half known, a
// few facts shaky or due again, some division, powers and square roots). Each ends on the day of
// `now` and comes out the same for the same `now`.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progress/history_rows.hpp"

namespace keeping {

std::vector<history::GameRow> SampleMonth(std::int64_t profile, std::int64_t now);
std::vector<history::GameRow> SampleYear(std::int64_t profile, std::int64_t now);
std::vector<history::GameRow> SampleMastery(std::int64_t profile, std::int64_t now);

// "month", "year" or "mastery"; empty for any other name.
std::vector<history::GameRow> SampleNamed(const std::string& name, std::int64_t profile, std::int64_t now);

}  // namespace keeping
