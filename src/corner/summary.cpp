/*
 * Turns one child's stored history into the plain lists a page shows. Read fixes the local day
 * from the clock, lays out a window of days and Monday weeks, and fills it with what the store
 * returns, so a gap in the history still gets its place. Store rows and window meet by the date
 * text DateOfDay writes, so both sides must spell dates alike. Generated tables minus the answered
 * facts give the unseen ones. The remaining functions word dates, durations and facts.
 */
#include "corner/summary.hpp"

#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <tuple>

#include "progress/mastery.hpp"

namespace corner {

namespace {

constexpr std::int64_t kDay = 86400;

// Days since 1970-01-01 on the local calendar. Division rounds toward zero, so a negative time is
// shifted first to round down: -1 gives (-1 - 86400 + 1) / 86400 = -1, the day before day 0.
std::int64_t LocalDayNumber(const Clock& clock) {
  const std::int64_t local = clock.now + clock.utcOffsetSeconds;
  return local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
}

// The day number is already local, so gmtime_r formats it; localtime_r would apply the offset a
// second time.
std::string DateOfDay(std::int64_t day) {
  const std::time_t t = std::time_t(day * kDay);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char out[40];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return out;
}

// Day 0 (1970-01-01) was a Thursday: three days after a Monday.
std::int64_t MondayOf(std::int64_t day) { return day - ((day % 7 + 7 + 3) % 7); }

// Walks the wanted dates, not the totals, so the result has exactly count lines and totals outside
// the window drop out. The map only points into totals, which must live until the return.
std::vector<PlayLine> Lines(std::int64_t firstDay, int count, int stride,
                            const std::vector<history::PlayTotals>& totals) {
  std::map<std::string, const history::PlayTotals*> byStart;
  for (const history::PlayTotals& t : totals) byStart[t.start] = &t;
  std::vector<PlayLine> out;
  for (int i = 0; i < count; ++i) {
    PlayLine line{DateOfDay(firstDay + std::int64_t(i) * stride), 0, 0};
    if (auto it = byStart.find(line.start); it != byStart.end()) {
      line.games = it->second->games;
      line.seconds = it->second->seconds;
    }
    out.push_back(std::move(line));
  }
  return out;
}

// The facts of a module's tables to ten, as (operation, operand1, operand2).
using Fact = std::tuple<std::string, int, int>;
// Operands are built backwards from the answer, so differences stay positive and quotients whole:
// a = 8, b = 7 gives 15 - 7 and 56 : 7. Root needs only a, so b = 1 and b = 2 each emit one fact
// per a. Operation and operands must equal the recorded ones, or an answered fact would stay
// unseen.
std::vector<Fact> TablesOf(game::Module module) {
  std::vector<Fact> facts;
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 10; ++b) switch (module) {
        case game::Module::Addition: facts.emplace_back("+", a, b); break;
        case game::Module::Subtraction: facts.emplace_back("-", a + b, b); break;
        case game::Module::Multiplication: facts.emplace_back("x", a, b); break;
        case game::Module::Division: facts.emplace_back(":", a * b, b); break;
        case game::Module::Root:
          if (b == 1) facts.emplace_back("sqrt", a * a, 0);  // kept by the number under the root
          if (b == 2) facts.emplace_back("^", a, 2);
          break;
      }
  return facts;
}

}  // namespace

Clock Clock::Local() {
  Clock c;
  c.now = std::int64_t(std::time(nullptr));
  const std::time_t t = std::time_t(c.now);
  std::tm local{};
  localtime_r(&t, &local);
  // timegm reads the local fields as if they were UTC, so the difference is the offset: at now =
  // 1000 in UTC+1 they say 01:16:40, which reads as 4600 and leaves 3600.
  c.utcOffsetSeconds = int(std::int64_t(timegm(&local)) - c.now);
  return c;
}

std::string LocalDate(const Clock& clock, int daysAgo) { return DateOfDay(LocalDayNumber(clock) - daysAgo); }

std::string DayLabel(const std::string& date, bool weekday) {
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  int y = 0, m = 0, d = 0;
  // Unparsable text comes back unchanged; the month check also guards the kMonths index.
  if (std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || m < 1 || m > 12) return date;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  const std::time_t t = timegm(&tm);
  std::tm back{};
  gmtime_r(&t, &back);
  std::string out = weekday ? std::string(kDays[size_t(back.tm_wday)]) + " " : std::string();
  return out + std::to_string(d) + " " + kMonths[size_t(m - 1)];
}

std::string DurationText(double seconds) {
  // Rounded before the hour test, so 3570 seconds become 60 minutes and read "1 h 00 min", not "60
  // min".
  const long minutes = long(seconds / 60 + 0.5);
  if (minutes < 60) return std::to_string(minutes) + " min";
  char out[32];
  std::snprintf(out, sizeof out, "%ld h %02ld min", minutes / 60, minutes % 60);
  return out;
}

std::string FactText(const std::string& operation, int operand1, int operand2) {
  // A root question is kept as it is asked: "√49" is recorded as 49.
  if (operation == "sqrt") return "\xE2\x88\x9A" + std::to_string(operand1);
  if (operation == "^" && operand2 == 2) return std::to_string(operand1) + "\xC2\xB2";
  return std::to_string(operand1) + " " + operation + " " + std::to_string(operand2);
}

std::vector<std::string> OperationsOf(game::Module module) {
  switch (module) {
    case game::Module::Addition: return {"+"};
    case game::Module::Subtraction: return {"-"};
    case game::Module::Multiplication: return {"x"};
    case game::Module::Division: return {":"};
    case game::Module::Root: return {"^", "sqrt"};
  }
  return {};
}

Summary Read(progress::HistoryQueries& store, std::int64_t profile, const Clock& clock, const std::string& level) {
  Summary s;
  const std::int64_t today = LocalDayNumber(clock);
  const std::int64_t firstDay = today - (kDaysShown - 1);
  // This week is one of the eight, so the window opens 49 days before its Monday.
  const std::int64_t firstMonday = MondayOf(today) - 7 * (kWeeksShown - 1);
  // The UTC second at which a local day begins: in UTC+1, day 1 starts at 86400 - 3600 = 82800.
  const auto startOf = [&](std::int64_t day) { return day * kDay - clock.utcOffsetSeconds; };
  const history::Period days{startOf(firstDay), startOf(today + 1), clock.utcOffsetSeconds};
  const history::Period weeks{startOf(firstMonday), startOf(today + 1), clock.utcOffsetSeconds};
  s.days = Lines(firstDay, kDaysShown, 1, store.PlayPerDay(profile, days));
  s.weeks = Lines(firstMonday, kWeeksShown, 7, store.PlayPerWeek(profile, weeks));

  // Right and asked per (module, week), summed over the levels asked for.
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> sums;
  for (const history::WeekAccuracy& w : store.AccuracyPerWeek(profile, weeks)) {
    // The level narrows accuracy only; the play and fact queries are not given it.
    if (!level.empty() && w.difficulty != level) continue;
    // A new key starts at 0 and 0. Counts are added, not shares: 7 of 10 and 1 of 2 make 8 of 12.
    auto& [right, asked] = sums[{w.module, w.week}];
    right += w.correct;
    asked += w.answers;
  }
  for (const game::ModuleRow& m : game::kModules) {
    AccuracySeries series{m.module, {}};
    for (int i = 0; i < kWeeksShown; ++i) {
      auto it = sums.find({m.name, DateOfDay(firstMonday + 7 * i)});
      if (it == sums.end() || it->second.second == 0)
        series.share.push_back(std::nullopt);
      else
        series.share.push_back(float(it->second.first) / float(it->second.second));
    }
    s.accuracy.push_back(std::move(series));
  }

  for (const game::ModuleRow& m : game::kModules) {
    FactLists lists{m.module, {}, {}, {}};
    std::set<Fact> answered;
    for (const std::string& op : OperationsOf(m.module))
      for (const history::FactRecord& r : store.LastAnswersPerFact(profile, op, progress::kAnswersRead)) {
        // Recorded whatever its state, so a fact that is neither Known nor Shaky still stays out
        // of unseen.
        answered.insert({op, r.operand1, r.operand2});
        const progress::FactState state = progress::StateOf(r.recent);
        if (state == progress::FactState::Known) lists.known.push_back(FactText(op, r.operand1, r.operand2));
        if (state == progress::FactState::Shaky) lists.shaky.push_back(FactText(op, r.operand1, r.operand2));
      }
    for (const Fact& f : TablesOf(m.module))
      if (!answered.count(f)) lists.unseen.push_back(FactText(std::get<0>(f), std::get<1>(f), std::get<2>(f)));
    s.facts.push_back(std::move(lists));
  }
  return s;
}

}  // namespace corner
