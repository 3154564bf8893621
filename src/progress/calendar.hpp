// Local days and weeks of Unix times, counted as whole days since 1970-01-01, for bucketing a
// child's games as they stream out of the database in time order.
#pragma once
#include <cstdint>
#include <string>

namespace history {

std::int64_t LocalDay(std::int64_t unixSeconds, int utcOffsetSeconds);
std::int64_t MondayOf(std::int64_t day);  // the Monday starting the day's week
std::string DateText(std::int64_t day);   // "YYYY-MM-DD" (proleptic Gregorian)

}  // namespace history
