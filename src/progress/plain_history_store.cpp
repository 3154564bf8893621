/*
 * Keeps the children's games in memory and mirrors them in text files: an index with the next ids,
 * the profiles and their months, and a file per child and UTC month. The constructor loads the
 * index, then the months it names; queries are answered from memory after that. A change goes into
 * memory first, because WriteIndex and WriteMonth write out what memory holds; AddProfile and
 * RecordGame undo it there when a write fails. The next ids are saved with the profiles so that
 * numbering goes on after a restart. With an empty base nothing is read or written.
 */
#include "progress/plain_history_store.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/device/atomic_file.hpp"
#include "progress/calendar.hpp"
#include "progress/csv.hpp"

namespace progress {

namespace {

using history::AnswerRow;
using history::GameRow;

// Load and LoadMonth compare a file's whole first line with these, so changing a text makes files
// already written count as damaged.
constexpr const char* kIndexHeader = "numbloom history index 1";
constexpr const char* kMonthHeader = "numbloom history month 1";
constexpr int kMostChildren = 64;  // far above what the profiles allow; a guard on a damaged index
// A year of heavy play is a few hundred kilobytes a month; anything far larger is not ours.
constexpr std::size_t kMostFileBytes = std::size_t(32) << 20;

// Fields are separated by tabs; a field's own tabs, line ends and backslashes are escaped.
void AppendField(std::string& out, const std::string& text) {
  out += '\t';
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

// Undoes AppendField. The result has at least one field, even for an empty line, so callers may
// read f[0] unchecked; two tabs in a row give an empty field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char e = line[++i];
      // A letter other than t, n or r stands for itself, which turns a doubled backslash back into
      // one.
      fields.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // A line end at the end of the text gives no extra empty line: "a\nb\n" is two lines.
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// Whole numbers only, read without the C locale's help: the game's numbers never depend on the
// language it speaks.
bool ReadInt(const std::string& text, std::int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must fill the text: "12x" stops early and is refused, as are "", " 5" and "+5";
  // "-5" is read.
  return ec == std::errc() && ptr == end;
}

// Seconds are kept as whole microseconds, exact for every time a child takes.
std::string MicrosText(double seconds) { return std::to_string(std::llround(seconds * 1e6)); }

bool ReadMicros(const std::string& text, double& seconds) {
  std::int64_t micros = 0;
  if (!ReadInt(text, micros)) return false;
  seconds = double(micros) / 1e6;
  return true;
}

std::string MonthOf(std::int64_t unixSeconds) {
  // The offset is 0 so that a game stays in the same file when the device changes its time zone;
  // the first seven characters are YYYY-MM.
  return history::DateText(history::LocalDay(unixSeconds, 0)).substr(0, 7);
}

// A fresh history's name among the device's files: the clock to the microsecond, so a history
// started again after damage never writes over the months of the old one.
std::string NewGeneration() {
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return std::to_string(micros);
}

struct BadFile {
  std::string why;
};

}  // namespace

std::unique_ptr<HistoryQueries> OpenPlainHistoryStore(nb::Log& log, const std::string& base) {
  return std::make_unique<PlainHistoryStore>(log, base);
}

PlainHistoryStore::PlainHistoryStore(nb::Log& log, std::string base) : log_(log), base_(std::move(base)) {
  // Set before Load, which replaces it with the name in the index; a first start or a store in
  // memory keeps this one.
  generation_ = NewGeneration();
  if (!base_.empty()) Load();
}

void PlainHistoryStore::KeepAsideWithWarning(const std::string& path, const std::string& why, const std::string& then) {
  const std::string aside = nb::KeepAside(path);
  log_.Warning("history " + path + " " + why +
               (aside.empty() ? "; it cannot be moved aside" : "; kept aside as " + aside) + ", " + then);
}

void PlainHistoryStore::Load() {
  const nb::FileRead index = nb::ReadRegularFile(base_, kMostFileBytes, false);
  if (index.status == nb::ReadStatus::Missing) return;  // a first start
  try {
    if (index.status != nb::ReadStatus::Ok) throw BadFile{"cannot be read (" + index.why + ")"};
    const std::vector<std::string> lines = Lines(index.contents);
    if (lines.empty() || lines.front() != kIndexHeader) throw BadFile{"is not a history index"};
    // Children gather here and reach children_ only when the whole index has passed, so a bad line
    // late in the file leaves none half loaded.
    std::map<std::int64_t, Child> children;
    bool haveIds = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = Fields(lines[i]);
      if (f[0] == "ids" && f.size() == 4 && ReadInt(f[2], nextChild_) && ReadInt(f[3], nextGame_)) {
        generation_ = f[1];
        haveIds = true;
      } else if (f[0] == "profile" && f.size() == 5 && int(children.size()) < kMostChildren) {
        Child child;
        if (!ReadInt(f[1], child.row.id) || children.count(child.row.id))
          throw BadFile{"has a bad profile line " + std::to_string(i + 1)};
        child.row.name = f[2];
        child.row.picture = f[3];
        // The months are one field joined by commas; with tabs instead, Fields can split them. An
        // empty field is skipped because Fields would return one month with an empty name.
        std::string months = f[4];
        std::replace(months.begin(), months.end(), ',', '\t');
        if (!months.empty()) child.months = Fields(months);
        children[child.row.id] = std::move(child);
      } else {
        throw BadFile{"has a bad line " + std::to_string(i + 1)};
      }
    }
    // The generation becomes part of each month's file name, so one with a slash, backslash or dot
    // is refused.
    if (!haveIds || generation_.empty() || generation_.find_first_of("/\\.") != std::string::npos)
      throw BadFile{"has no ids line"};
    children_ = std::move(children);
  } catch (const BadFile& bad) {
    children_.clear();
    // The ids line is read straight into these members, so a fault found after it would otherwise
    // leave the damaged index's numbers in place.
    nextChild_ = nextGame_ = 1;
    generation_ = NewGeneration();
    KeepAsideWithWarning(base_, bad.why, "starting a fresh one");
    return;
  }
  // Runs outside the try: a damaged month costs its own games, not the index.
  for (auto& [id, child] : children_) {
    for (const std::string& month : child.months) LoadMonth(child, month);
    // Months load in the order they were first listed, which need not give the order of recording:
    // with games 5 and 7 in one file and 6 in another, they arrive as 5, 7, 6. LastAnswersPerFact
    // and RecentGames walk this list backwards and need rising ids.
    std::sort(child.games.begin(), child.games.end(), [](const GameRow& a, const GameRow& b) { return a.id < b.id; });
  }
}

bool PlainHistoryStore::LoadMonth(Child& child, const std::string& month) {
  const std::string path = MonthPath(child.row.id, month);
  const nb::FileRead file = nb::ReadRegularFile(path, kMostFileBytes, false);
  if (file.status == nb::ReadStatus::Missing) return true;  // named first, never written
  std::vector<GameRow> games;
  try {
    if (file.status != nb::ReadStatus::Ok) throw BadFile{"cannot be read (" + file.why + ")"};
    const std::vector<std::string> lines = Lines(file.contents);
    if (lines.empty() || lines.front() != kMonthHeader) throw BadFile{"is not a month of history"};
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const auto f = Fields(lines[i]);
      const std::string where = " at line " + std::to_string(i + 1);
      if (f[0] == "game" && f.size() == 7) {
        GameRow g;
        g.profile = child.row.id;
        if (!ReadInt(f[1], g.id) || !ReadInt(f[2], g.startedAt) || !ReadMicros(f[3], g.seconds))
          throw BadFile{"has a bad game" + where};
        g.module = f[4];
        g.mode = f[5];
        g.difficulty = f[6];
        games.push_back(std::move(g));
      } else if (f[0] == "answer" && f.size() == 8 && !games.empty()) {
        // An answer line belongs to the last game line above it, so one that comes before any game
        // is refused.
        AnswerRow a;
        std::int64_t operand1 = 0, operand2 = 0, given = 0, expected = 0;
        // A lone "-" means no number was given; "-3" is still read as minus three.
        const bool givenOk = f[4] == "-" || ReadInt(f[4], given);
        if (!ReadInt(f[1], operand1) || !ReadInt(f[2], operand2) || !givenOk || !ReadInt(f[5], expected) ||
            (f[6] != "0" && f[6] != "1") || !ReadMicros(f[7], a.seconds))
          throw BadFile{"has a bad answer" + where};
        a.operand1 = int(operand1);
        a.operand2 = int(operand2);
        a.operation = f[3];
        if (f[4] != "-") a.given = int(given);
        a.expected = int(expected);
        a.correct = f[6] == "1";
        games.back().answers.push_back(std::move(a));
      } else {
        throw BadFile{"has a bad line" + where};
      }
    }
  } catch (const BadFile& bad) {
    // The month stays in the child's list, so a later game of that month writes the file anew from
    // the games in memory.
    KeepAsideWithWarning(path, bad.why, "its games are left out");
    return false;
  }
  // Reached only after the whole file has passed, so a month is taken in full or left out.
  for (GameRow& g : games) child.games.push_back(std::move(g));
  return true;
}

std::string PlainHistoryStore::MonthPath(std::int64_t child, const std::string& month) const {
  return base_ + "-" + generation_ + "-" + std::to_string(child) + "-" + month;
}

bool PlainHistoryStore::WriteIndex() {
  if (base_.empty()) return true;
  std::string text = std::string(kIndexHeader) + "\nids";
  AppendField(text, generation_);
  AppendField(text, std::to_string(nextChild_));
  AppendField(text, std::to_string(nextGame_));
  text += '\n';
  for (const auto& [id, child] : children_) {
    text += "profile";
    AppendField(text, std::to_string(id));
    AppendField(text, child.row.name);
    AppendField(text, child.row.picture);
    std::string months;
    for (const std::string& m : child.months) months += (months.empty() ? "" : ",") + m;
    AppendField(text, months);
    text += '\n';
  }
  std::string why;
  if (nb::WriteFileAtomically(base_, text, why)) return true;
  log_.Warning("history " + base_ + ": writing the index failed (" + why + ")");
  return false;
}

// Rewrites the whole month from memory, even to add one game; a month without games becomes a file
// with the header alone, which is how DeleteHistory empties it.
bool PlainHistoryStore::WriteMonth(const Child& child, const std::string& month) {
  if (base_.empty()) return true;
  std::string text = std::string(kMonthHeader) + "\n";
  for (const GameRow& g : child.games) {
    if (MonthOf(g.startedAt) != month) continue;
    text += "game";
    AppendField(text, std::to_string(g.id));
    AppendField(text, std::to_string(g.startedAt));
    AppendField(text, MicrosText(g.seconds));
    AppendField(text, g.module);
    AppendField(text, g.mode);
    AppendField(text, g.difficulty);
    text += '\n';
    for (const AnswerRow& a : g.answers) {
      text += "answer";
      AppendField(text, std::to_string(a.operand1));
      AppendField(text, std::to_string(a.operand2));
      AppendField(text, a.operation);
      AppendField(text, a.given ? std::to_string(*a.given) : "-");
      AppendField(text, std::to_string(a.expected));
      AppendField(text, a.correct ? "1" : "0");
      AppendField(text, MicrosText(a.seconds));
      text += '\n';
    }
  }
  std::string why;
  const std::string path = MonthPath(child.row.id, month);
  if (nb::WriteFileAtomically(path, text, why)) return true;
  log_.Warning("history " + path + ": writing failed (" + why + ")");
  return false;
}

// The pointer stays good while other children are added or removed, since std::map does not move
// its entries, but not after this child is erased.
PlainHistoryStore::Child* PlainHistoryStore::Find(std::int64_t profile) {
  const auto it = children_.find(profile);
  return it == children_.end() ? nullptr : &it->second;
}

std::optional<std::int64_t> PlainHistoryStore::AddProfile(const std::string& name, const std::string& picture) {
  if (int(children_.size()) >= kMostChildren) {
    log_.Warning("history: no room for another profile");
    return std::nullopt;
  }
  Child child;
  child.row = {nextChild_, name, picture};
  const std::int64_t id = nextChild_++;
  children_[id] = std::move(child);
  if (!WriteIndex()) {
    children_.erase(id);
    --nextChild_;
    return std::nullopt;
  }
  return id;
}

bool PlainHistoryStore::RemoveProfile(std::int64_t profile) {
  Child* child = Find(profile);
  if (!child) return false;
  // Done while the child is still listed: DeleteHistory looks it up by id and needs its months to
  // know which files to rewrite.
  DeleteHistory(profile);
  // Taken out before the erase, which destroys what `child` points to; it goes back if the index
  // cannot be written.
  Child kept = std::move(*child);
  children_.erase(profile);
  if (WriteIndex()) return true;
  children_[profile] = std::move(kept);
  return false;
}

std::optional<std::int64_t> PlainHistoryStore::RecordGame(const GameRow& game) {
  Child* child = Find(game.profile);
  if (!child) {
    log_.Warning("history: recording a game of profile " + std::to_string(game.profile) + " failed (no such profile)");
    return std::nullopt;
  }
  GameRow row = game;
  row.id = nextGame_++;
  const std::string month = MonthOf(row.startedAt);
  const bool newMonth = std::find(child->months.begin(), child->months.end(), month) == child->months.end();
  if (newMonth) child->months.push_back(month);
  child->games.push_back(std::move(row));
  // The index goes first, with the next id and any new month: a crash before the month is
  // written leaves a month that reads as empty, never a game id used twice.
  if (WriteIndex() && WriteMonth(*child, month)) return child->games.back().id;
  // The game id is not taken back: the index may already be stored with the next one, so the
  // number is skipped. A new month named in that stored index has no file yet and loads as empty.
  child->games.pop_back();
  if (newMonth) child->months.pop_back();
  return std::nullopt;
}

std::vector<history::ProfileRow> PlainHistoryStore::Profiles() {
  std::vector<history::ProfileRow> rows;
  for (const auto& [id, child] : children_) rows.push_back(child.row);
  return rows;
}

std::vector<const GameRow*> PlainHistoryStore::GamesIn(std::int64_t profile, const history::Period& period) {
  std::vector<const GameRow*> games;
  if (const Child* child = Find(profile))
    for (const GameRow& g : child->games)
      if (g.startedAt >= period.from && g.startedAt < period.to) games.push_back(&g);
  // Games lie in recording order, and a clock set back can give a later one an earlier start;
  // Totals and AccuracyPerWeek need time order to finish a day or week in one pass. The sort is
  // stable, so equal starts keep recording order.
  std::stable_sort(games.begin(), games.end(),
                   [](const GameRow* a, const GameRow* b) { return a->startedAt < b->startedAt; });
  return games;
}

namespace {

// A row begins when the day changes, so days without a game have no row. With offset 3600 a game
// at second 84600, 23:30 UTC, falls at 88200 and counts for day 1.
std::vector<history::PlayTotals> Totals(const std::vector<const GameRow*>& games, int offset, bool weeks) {
  std::vector<history::PlayTotals> rows;
  std::int64_t current = 0;
  for (const GameRow* g : games) {
    std::int64_t day = history::LocalDay(g->startedAt, offset);
    if (weeks) day = history::MondayOf(day);
    // The empty check is needed because a first game on day 0 equals the starting value of
    // `current`.
    if (rows.empty() || day != current) {
      rows.push_back({history::DateText(day), 0, 0});
      current = day;
    }
    rows.back().games += 1;
    rows.back().seconds += g->seconds;
  }
  return rows;
}

}  // namespace

std::vector<history::PlayTotals> PlainHistoryStore::PlayPerDay(std::int64_t profile, const history::Period& period) {
  return Totals(GamesIn(profile, period), period.utcOffsetSeconds, false);
}

std::vector<history::PlayTotals> PlainHistoryStore::PlayPerWeek(std::int64_t profile, const history::Period& period) {
  return Totals(GamesIn(profile, period), period.utcOffsetSeconds, true);
}

std::vector<history::WeekAccuracy> PlainHistoryStore::AccuracyPerWeek(std::int64_t profile,
                                                                      const history::Period& period) {
  std::vector<history::WeekAccuracy> rows;
  // Keyed by module and difficulty, with answers and right answers as the pair; the map's order
  // sorts the rows within a week.
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> week;
  std::int64_t monday = 0;
  const auto flush = [&] {
    for (const auto& [key, counts] : week)
      rows.push_back({history::DateText(monday), key.first, key.second, counts.first, counts.second});
    week.clear();
  };
  for (const GameRow* g : GamesIn(profile, period)) {
    const std::int64_t m = history::MondayOf(history::LocalDay(g->startedAt, period.utcOffsetSeconds));
    if (m != monday) flush();
    monday = m;
    auto& counts = week[{g->module, g->difficulty}];
    counts.first += int(g->answers.size());
    counts.second +=
        int(std::count_if(g->answers.begin(), g->answers.end(), [](const AnswerRow& a) { return a.correct; }));
  }
  // The last week has no later game to close it.
  flush();
  return rows;
}

std::vector<history::FactRecord> PlainHistoryStore::LastAnswersPerFact(std::int64_t profile,
                                                                       const std::string& operation, int count) {
  std::map<std::pair<int, int>, history::FactRecord> facts;
  const Child* child = Find(profile);
  if (!child || count <= 0) return {};
  // Newest game first, and in a game its last question first: the order the answers were given.
  for (auto g = child->games.rbegin(); g != child->games.rend(); ++g)
    for (auto a = g->answers.rbegin(); a != g->answers.rend(); ++a) {
      if (a->operation != operation) continue;
      auto [it, fresh] = facts.try_emplace({a->operand1, a->operand2});
      history::FactRecord& fact = it->second;
      // The first answer met is the fact's newest, so its game gives lastSeen; older ones just
      // fill `recent`. Right, wrong, right with a count of 2 gives right, wrong.
      if (fresh) fact = {a->operand1, a->operand2, {}, g->startedAt};
      if (int(fact.recent.size()) < count) fact.recent.push_back(a->correct);
    }
  std::vector<history::FactRecord> rows;
  for (auto& [key, fact] : facts) rows.push_back(std::move(fact));
  return rows;
}

std::vector<GameRow> PlainHistoryStore::RecentGames(std::int64_t profile, int count) {
  // Copies whole games with their answers, newest recorded first, so the result outlives later
  // changes; a count of 0 or less gives none.
  std::vector<GameRow> games;
  if (const Child* child = Find(profile))
    for (auto g = child->games.rbegin(); g != child->games.rend() && int(games.size()) < count; ++g)
      games.push_back(*g);
  return games;
}

int PlainHistoryStore::DeleteHistory(std::int64_t profile) {
  Child* child = Find(profile);
  if (!child) return 0;
  const int gone = int(child->games.size());
  std::vector<GameRow> kept = std::move(child->games);
  // A moved-from vector has no promised contents; cleared, it is surely empty when WriteMonth
  // writes the months from it.
  child->games.clear();
  for (const std::string& month : child->months) WriteMonth(*child, month);  // rewritten empty
  std::vector<std::string> months = std::move(child->months);
  child->months.clear();
  if (!WriteIndex()) {
    child->games = std::move(kept);
    child->months = std::move(months);
    return 0;
  }
  return gone;
}

std::string PlainHistoryStore::ExportCsv(std::int64_t profile) {
  using history::AppendCsvCell;
  const Child* child = Find(profile);
  // An unknown child gives no text at all, a child without games the header alone.
  if (!child) return "";
  std::string csv;
  history::AppendCsvLine(csv, history::HistoryCsvHeader());
  for (const GameRow& g : child->games) {
    // The seven cells about the game are built once and repeated in front of each answer's eight.
    std::string gameCells;
    AppendCsvCell(gameCells, child->row.name);
    gameCells += ',' + std::to_string(g.id) + ',' + history::CsvUtcTime(g.startedAt);
    for (const std::string* cell : {&g.module, &g.mode, &g.difficulty}) {
      gameCells += ',';
      AppendCsvCell(gameCells, *cell);
    }
    gameCells += ',' + history::CsvSeconds(g.seconds);
    // Eight commas make eight empty answer cells, so the row is as wide as the header.
    if (g.answers.empty()) csv += gameCells + ",,,,,,,,\r\n";
    for (std::size_t i = 0; i < g.answers.size(); ++i) {
      const AnswerRow& a = g.answers[i];
      csv += gameCells;
      // Same order as the header; questions count from 1, the vector from 0.
      const std::string cells[] = {std::to_string(i + 1),
                                   std::to_string(a.operand1),
                                   a.operation,
                                   std::to_string(a.operand2),
                                   a.given ? std::to_string(*a.given) : "",
                                   std::to_string(a.expected),
                                   a.correct ? "1" : "0"};
      for (const std::string& cell : cells) {
        csv += ',';
        AppendCsvCell(csv, cell);
      }
      csv += ',' + history::CsvSeconds(a.seconds) + "\r\n";
    }
  }
  return csv;
}

}  // namespace progress
