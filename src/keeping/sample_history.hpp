// Made-up play for pictures and measurements, never for a child's own history: a scripted month
// (a few games most days, five modules, accuracy rising week by week, so a plot of it has a
// shape) and a year of 10,000 ten-answer games (100,000 answers) for the benchmarks. Both end on
// the day of `now` and come out the same for the same `now`.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progress/history_rows.hpp"

namespace keeping {

std::vector<history::GameRow> SampleMonth(std::int64_t profile, std::int64_t now);
std::vector<history::GameRow> SampleYear(std::int64_t profile, std::int64_t now);

// "month" or "year"; empty for any other name.
std::vector<history::GameRow> SampleNamed(const std::string& name, std::int64_t profile, std::int64_t now);

}  // namespace keeping
