/*
 * Turns Unix seconds into local day numbers, moves a day back to its week's Monday and writes a
 * day as a date, in whole-number arithmetic that also holds before 1970.
 */
#include "progress/calendar.hpp"

#include <cstdio>

namespace history {

namespace {

// C++ division rounds towards zero, which would put the last second before 1970 in day 0; here -1
// / 86400 gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t LocalDay(std::int64_t unixSeconds, int utcOffsetSeconds) {
  return FloorDiv(unixSeconds + utcOffsetSeconds, 86400);
}

// Day 0 was a Thursday, so day 4 (1970-01-05) was a Monday.
std::int64_t MondayOf(std::int64_t day) { return day - (day - 4 - FloorDiv(day - 4, 7) * 7); }

// Howard Hinnant's days-to-civil: eras of 400 years of 146097 days, years starting in March.
std::string DateText(std::int64_t day) {
  const std::int64_t z = day + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const std::int64_t dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  // Months count from March as 0, so 10 and 11 are January and February of the next year.
  const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), int(month), int(dayOfMonth));
  return text;
}

}  // namespace history
