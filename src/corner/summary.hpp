// What the grown-up corner shows of one child, read from the kept history in one go when a page
// opens: play per day and per week, accuracy per module and week, and the facts known, shaky and
// not yet seen. Plain values, so the layout only writes texts and the tests read them directly.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/modules.hpp"
#include "progress/history_view.hpp"

namespace corner {

inline constexpr int kDaysShown = 7;
inline constexpr int kWeeksShown = 8;

// The device's clock: now, and the offset of local time from UTC at now.
struct Clock {
  std::int64_t now = 0;
  int utcOffsetSeconds = 0;
  static Clock Local();
};

struct PlayLine {
  std::string start;  // "YYYY-MM-DD": the day, or the week's Monday
  int games = 0;
  double seconds = 0;
};

// One module's accuracy, week by week (oldest first); a week without answers has none.
struct AccuracySeries {
  game::Module module;
  std::vector<std::optional<float>> share;  // right answers / answers, 0..1
};

struct FactLists {
  game::Module module;
  std::vector<std::string> known, shaky, unseen;  // as written: "7 x 8", "√49"
};

struct Summary {
  std::vector<PlayLine> days;   // kDaysShown, oldest first, today last
  std::vector<PlayLine> weeks;  // kWeeksShown, oldest first, this week last
  std::vector<AccuracySeries> accuracy;
  std::vector<FactLists> facts;
};

// "" for every level, otherwise "Easy", "Medium" or "Hard".
Summary Read(progress::HistoryQueries& store, std::int64_t profile, const Clock& clock, const std::string& level);

// "YYYY-MM-DD" of the local day `daysAgo` before now's.
std::string LocalDate(const Clock& clock, int daysAgo);
// "Mon 21 Dec" for "2026-12-21"; "21 Dec" without the weekday.
std::string DayLabel(const std::string& date, bool weekday = true);
// "0 min", "12 min", "1 h 05 min".
std::string DurationText(double seconds);
// A fact as a grown-up writes it: "3 + 4", "12 - 5", "7 x 8", "56 : 7", "7²", "√49" (a root
// fact is recorded by its root, 7).
std::string FactText(const std::string& operation, int operand1, int operand2);
// The operations a module's games record ("+", "-", "x", ":", "^" and "sqrt").
std::vector<std::string> OperationsOf(game::Module module);

}  // namespace corner
