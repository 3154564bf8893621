/*
 * Keeps profiles, games and answers in an SQLite database and reads them back as totals, records
 * and CSV. The constructor opens the file, replaces a damaged one, or falls back to memory. q_ is
 * set only after the schema is migrated and the statements are built, so a null q_ means nothing
 * can be stored or read. The public calls test it first and turn an SqlFailure into a logged
 * warning. Start times are stored as given and sorted into local days and weeks only while rows
 * are read.
 */
#include "history/history_store.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <utility>

#include "history/migrations.hpp"
#include "platform/device/atomic_file.hpp"
#include "progress/calendar.hpp"
#include "progress/csv.hpp"

namespace history {

namespace {

// Long enough for another copy of the game to finish its write, short enough not to be felt.
constexpr int kBusyTimeoutMs = 1000;

// stat follows links, so a link to a regular file counts; a missing path or a directory does not.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// lstat looks at the name itself, so even a link that points nowhere counts as existing.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The newest ?3 answers of every fact of one operation, without reading the others. The facts
// are walked one index seek at a time (the next fact is the next operand2 of this operand1, else
// the first of the next operand1), and each fact's answers one seek at a time from its newest.
constexpr const char* kLastAnswersPerFact = R"sql(
WITH RECURSIVE
facts(a, b) AS (
  SELECT * FROM (SELECT operand1, operand2 FROM answers WHERE profile = ?1 AND operation = ?2
                 ORDER BY operand1, operand2 LIMIT 1)
  UNION ALL
  SELECT coalesce((SELECT operand1 FROM answers WHERE profile = ?1 AND operation = ?2
                     AND operand1 = f.a AND operand2 > f.b ORDER BY operand2 LIMIT 1),
                  (SELECT operand1 FROM answers WHERE profile = ?1 AND operation = ?2
                     AND operand1 > f.a ORDER BY operand1, operand2 LIMIT 1)),
         coalesce((SELECT operand2 FROM answers WHERE profile = ?1 AND operation = ?2
                     AND operand1 = f.a AND operand2 > f.b ORDER BY operand2 LIMIT 1),
                  (SELECT operand2 FROM answers WHERE profile = ?1 AND operation = ?2
                     AND operand1 > f.a ORDER BY operand1, operand2 LIMIT 1))
  FROM facts f WHERE f.a IS NOT NULL),
recent(a, b, k, game, position, correct) AS (
  SELECT f.a, f.b, 1, x.game, x.position, x.correct FROM facts f JOIN answers x
    ON x.profile = ?1 AND x.operation = ?2 AND x.operand1 = f.a AND x.operand2 = f.b
    AND (x.game, x.position) = (SELECT game, position FROM answers WHERE profile = ?1 AND operation = ?2
                                  AND operand1 = f.a AND operand2 = f.b ORDER BY game DESC, position DESC LIMIT 1)
  UNION ALL
  SELECT r.a, r.b, r.k + 1, x.game, x.position, x.correct FROM recent r JOIN answers x
    ON x.profile = ?1 AND x.operation = ?2 AND x.operand1 = r.a AND x.operand2 = r.b
    AND (x.game, x.position) = (SELECT game, position FROM answers WHERE profile = ?1 AND operation = ?2
                                  AND operand1 = r.a AND operand2 = r.b AND (game, position) < (r.game, r.position)
                                  ORDER BY game DESC, position DESC LIMIT 1)
  WHERE r.k < ?3)
SELECT r.a, r.b, r.correct, g.started_at FROM recent r JOIN games g ON g.id = r.game ORDER BY r.a, r.b, r.k
)sql";

}  // namespace

// Built from an open connection after Migrate has run, and dropped before that connection is
// closed.
struct HistoryStore::Statements {
  explicit Statements(Connection& db)
      : addProfile(db, "INSERT INTO profiles(name, picture) VALUES (?1, ?2)"),
        profiles(db, "SELECT id, name, picture FROM profiles ORDER BY id"),
        removeProfile(db, "DELETE FROM profiles WHERE id = ?1"),
        insertGame(db,
                   "INSERT INTO games(profile, module, mode, difficulty, started_at, seconds, answer_count,"
                   " correct_count) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
        insertAnswer(db,
                     "INSERT INTO answers(profile, game, position, operand1, operand2, operation, given, expected,"
                     " correct, seconds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
        // In time order straight from games_by_time: the days and weeks are summed as the rows
        // stream, where a GROUP BY on a computed day would sort them first.
        playTimes(db,
                  "SELECT started_at, seconds FROM games WHERE profile = ?1 AND started_at >= ?2 AND started_at < ?3"
                  " ORDER BY started_at"),
        accuracy(db,
                 "SELECT started_at, module, difficulty, answer_count, correct_count FROM games"
                 " WHERE profile = ?1 AND started_at >= ?2 AND started_at < ?3 ORDER BY started_at"),
        lastPerFact(db, kLastAnswersPerFact),
        recentGames(db,
                    "SELECT g.id, g.module, g.mode, g.difficulty, g.started_at, g.seconds, a.position, a.operand1,"
                    " a.operand2, a.operation, a.given, a.expected, a.correct, a.seconds"
                    " FROM (SELECT * FROM games WHERE profile = ?1 ORDER BY id DESC LIMIT ?2) g"
                    " LEFT JOIN answers a ON a.profile = g.profile AND a.game = g.id"
                    " ORDER BY g.id DESC, a.position"),
        deleteHistory(db, "DELETE FROM games WHERE profile = ?1"),
        // Times and seconds are written out here, once per game for its start: SQLite's
        // strftime and printf on every line cost more than the rest of the export.
        exportCsv(db,
                  "SELECT p.name, g.id, g.started_at, g.module, g.mode, g.difficulty, g.seconds, a.position + 1,"
                  " a.operand1, a.operation, a.operand2, a.given, a.expected, a.correct, a.seconds"
                  " FROM games g JOIN profiles p ON p.id = g.profile"
                  " LEFT JOIN answers a ON a.profile = g.profile AND a.game = g.id"
                  " WHERE g.profile = ?1 ORDER BY g.id, a.position") {}

  // Columns are read by position, so a changed select list above needs the matching indexes
  // changed in the method that reads it.
  Statement addProfile, profiles, removeProfile;
  Statement insertGame, insertAnswer;
  Statement playTimes, accuracy, lastPerFact, recentGames;
  Statement deleteHistory, exportCsv;
};

// An empty path goes straight to memory, without a warning.
HistoryStore::HistoryStore(nb::Log& log, const std::string& path) : log_(log) {
  if (!path.empty()) {
    std::string why;
    switch (TryOpen(path, why)) {
      case Outcome::Ready: path_ = path; break;
      // path_ is set first because the recovery works on it, and clears it again if it fails.
      case Outcome::Corrupt:
        path_ = path;
        MoveAsideAndStartAfresh(why);
        break;
      case Outcome::Newer:
        log_.Warning("history database " + path + " " + why +
                     "; left as it is, this run's history is kept in memory only");
        break;
      case Outcome::Unusable:
        log_.Warning("history database " + path + " cannot be used (" + why +
                     "); this run's history is kept in memory only");
        break;
    }
  }
  // A null q_ covers each way of not having a file: no path, a newer schema, an unusable file or a
  // failed recovery.
  if (!q_) OpenInMemory();
}

// Defined here, where Statements is a complete type, because destroying q_ needs its definition.
HistoryStore::~HistoryStore() = default;

std::unique_ptr<progress::HistoryQueries> OpenHistoryStore(nb::Log& log, const std::string& path) {
  return std::make_unique<HistoryStore>(log, path);
}

// On Ready both db_ and q_ are set. On any other outcome both are empty and why holds the reason
// for the log.
HistoryStore::Outcome HistoryStore::TryOpen(const std::string& path, std::string& why) {
  // Statements belong to their connection, so they go first.
  q_.reset();
  db_.reset();
  try {
    Connection& db = db_.emplace(path);
    // Set before the first read, since even reading the version can meet another process's lock.
    db.SetBusyTimeout(kBusyTimeoutMs);
    // The version is read before anything is written: a newer game's file stays untouched.
    const std::int64_t version = db.IntPragma("user_version");
    if (version > LatestSchemaVersion()) {
      why = "is of a newer schema (" + std::to_string(version) + ", this game knows " +
            std::to_string(LatestSchemaVersion()) + ")";
      db_.reset();
      return Outcome::Newer;
    }
    // Reads straight from the mapped file rather than through a small page cache.
    db.Execute("PRAGMA mmap_size = 268435456");
    // The argument 1 stops the check at the first problem, which is enough to decide. It runs
    // before the journal mode is changed, so a file found damaged here is not converted first.
    const std::string check = db.TextPragma("quick_check(1)");
    if (check != "ok") {
      why = "is damaged (quick_check: " + check + ")";
      db_.reset();
      return Outcome::Corrupt;
    }
    db.Execute("PRAGMA journal_mode = WAL");
    // With a write-ahead log, NORMAL can lose the latest commits in a power cut but does not
    // damage the file.
    db.Execute("PRAGMA synchronous = NORMAL");
    // SQLite keeps this setting per connection, not in the file, so it is needed at every open;
    // OpenInMemory sets it too.
    db.Execute("PRAGMA foreign_keys = ON");
    // A deleted child's answers are overwritten, not left in free pages of the file.
    db.Execute("PRAGMA secure_delete = ON");
    // The statements name tables and columns of the latest schema, so the migration comes before
    // them.
    Migrate(db);
    q_ = std::make_unique<Statements>(db);
    return Outcome::Ready;
  } catch (const SqlFailure& e) {
    q_.reset();
    db_.reset();
    // A regular file that SQLite cannot open as a database is damaged; a busy, missing or
    // unwritable one is not, and is never moved.
    const bool damaged = e.MeansCorrupt() || (e.MeansCannotOpen() && IsRegularFile(path));
    // The damaged wording reads on from the path in the log line; the bare message is placed in
    // brackets by the constructor.
    why = damaged ? "is damaged (" + std::string(e.what()) + ")" : e.what();
    return damaged ? Outcome::Corrupt : Outcome::Unusable;
  }
}

// Expects path_ to be set and the connection closed, as TryOpen leaves it after Corrupt. Both
// failures clear path_ and leave q_ null, which sends the constructor to memory. The fresh file is
// tried once: a second Corrupt is not moved aside again.
void HistoryStore::MoveAsideAndStartAfresh(const std::string& why) {
  const std::string aside = nb::KeepAside(path_);
  if (aside.empty()) {
    log_.Warning("history database " + path_ + " " + why +
                 " and cannot be moved aside; this run's history is kept in memory only");
    path_.clear();
    return;
  }
  // Its journals go with it: a fresh database must never replay the damaged one's log.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string journal = path_ + suffix;
    // SQLite finds a journal by its database's name, so it takes the new name plus the same suffix
    // and still pairs with the file kept aside. One that cannot be renamed is deleted rather than
    // left beside the fresh database.
    if (Exists(journal) && std::rename(journal.c_str(), (aside + suffix).c_str()) != 0) std::remove(journal.c_str());
  }
  // This is only an index of the write-ahead log, which SQLite can rebuild, so it is not kept. It
  // may well be absent, so the result is ignored.
  std::remove((path_ + "-shm").c_str());
  std::string again;
  if (TryOpen(path_, again) != Outcome::Ready) {
    log_.Warning("history database " + path_ + " " + why + "; kept aside as " + aside +
                 ", but a fresh one cannot be started (" + again + "); this run's history is kept in memory only");
    path_.clear();
    return;
  }
  log_.Warning("history database " + path_ + " " + why + "; kept aside as " + aside + ", starting a fresh one");
}

// The empty path_ is what makes Warn say "in memory". A new memory database has no version, damage
// or journal to look after, so only the foreign keys and the schema are set up.
void HistoryStore::OpenInMemory() {
  path_.clear();
  try {
    Connection& db = db_.emplace(":memory:");
    db.Execute("PRAGMA foreign_keys = ON");
    Migrate(db);
    q_ = std::make_unique<Statements>(db);
  } catch (const SqlFailure& e) {
    // From here on the calls find q_ null and return their empty answers.
    q_.reset();
    db_.reset();
    log_.Error(std::string("history database: none at all, not even in memory (") + e.what() +
               "); games are not recorded");
  }
}

void HistoryStore::Warn(const std::string& doing, const std::exception& e) {
  log_.Warning("history database " + (path_.empty() ? std::string("in memory") : path_) + ": " + doing + " failed (" +
               e.what() + ")");
}

// Returns the new row's id, or nothing if the insert fails. The id is read straight after the
// insert, before another one on this connection can replace it.
std::optional<std::int64_t> HistoryStore::AddProfile(const std::string& name, const std::string& picture) {
  if (!q_) return std::nullopt;
  try {
    Statement::Use add(q_->addProfile);
    add->BindText(1, name).BindText(2, picture).Step();
    return db_->LastInsertId();
  } catch (const SqlFailure& e) {
    Warn("adding a profile", e);
    return std::nullopt;
  }
}

// Lists profiles in id order. A failure part way keeps the rows read so far, where the other list
// reads return none.
std::vector<ProfileRow> HistoryStore::Profiles() {
  std::vector<ProfileRow> rows;
  if (!q_) return rows;
  try {
    Statement::Use list(q_->profiles);
    while (list->Step()) rows.push_back({list->Int(0), list->Text(1), list->Text(2)});
  } catch (const SqlFailure& e) {
    Warn("listing the profiles", e);
  }
  return rows;
}

// False means either that no profile has this id or that the delete failed; only the failure is
// logged.
bool HistoryStore::RemoveProfile(std::int64_t profile) {
  if (!q_) return false;
  try {
    Statement::Use remove(q_->removeProfile);
    remove->BindInt(1, profile).Step();
    return db_->Changes() > 0;
  } catch (const SqlFailure& e) {
    Warn("removing a profile", e);
    return false;
  }
}

// Writes the game and its answers in one transaction. Commit is reached only after the last answer
// is in, so a failure on any of them means that no id is returned and the game is not committed.
std::optional<std::int64_t> HistoryStore::RecordGame(const GameRow& game) {
  if (!q_) return std::nullopt;
  try {
    Transaction transaction(*db_);
    std::int64_t id = 0;
    {
      Statement::Use insert(q_->insertGame);
      insert->BindInt(1, game.profile).BindText(2, game.module).BindText(3, game.mode).BindText(4, game.difficulty);
      // The totals are stored with the game so that AccuracyPerWeek needs no look at the answers.
      // Ten answers with eight correct give answer_count 10 and correct_count 8.
      std::int64_t correct = 0;
      for (const AnswerRow& a : game.answers) correct += a.correct ? 1 : 0;
      insert->BindInt(5, game.startedAt).BindReal(6, game.seconds);
      insert->BindInt(7, std::int64_t(game.answers.size())).BindInt(8, correct).Step();
      // Taken before the answers go in, because their inserts can change the connection's last id.
      id = db_->LastInsertId();
    }
    for (std::size_t i = 0; i < game.answers.size(); ++i) {
      const AnswerRow& a = game.answers[i];
      Statement::Use insert(q_->insertAnswer);
      // Positions count from 0 in the order played; the export adds 1.
      insert->BindInt(1, game.profile).BindInt(2, id).BindInt(3, std::int64_t(i));
      insert->BindInt(4, a.operand1).BindInt(5, a.operand2).BindText(6, a.operation);
      // SQLite stores an unbound parameter as NULL, which RecentGames reads back as no number
      // given. This relies on no binding being left over from the answer before.
      if (a.given) insert->BindInt(7, *a.given);
      insert->BindInt(8, a.expected).BindInt(9, a.correct ? 1 : 0).BindReal(10, a.seconds).Step();
    }
    transaction.Commit();
    return id;
  } catch (const SqlFailure& e) {
    Warn("recording a game of profile " + std::to_string(game.profile), e);
    return std::nullopt;
  }
}

namespace {

// Adds up neighbouring rows of the same day or week, so the statement must deliver them in time
// order. The period includes from and excludes to, and a day without games gets no row. By weeks,
// a game of 60 seconds on Wednesday and one of 90 on Friday both fall on that Monday and give one
// row with 2 games and 150 seconds.
std::vector<PlayTotals> ReadTotals(Statement& s, std::int64_t profile, const Period& period, bool weeks) {
  std::vector<PlayTotals> rows;
  Statement::Use q(s);
  q->BindInt(1, profile).BindInt(2, period.from).BindInt(3, period.to);
  std::int64_t current = 0;
  while (q->Step()) {
    std::int64_t day = LocalDay(q->Int(0), period.utcOffsetSeconds);
    if (weeks) day = MondayOf(day);
    // The starting 0 could be a real day number, so the first row is told by the empty list.
    if (rows.empty() || day != current) {
      rows.push_back({DateText(day), 0, 0});
      current = day;
    }
    rows.back().games += 1;
    rows.back().seconds += q->Real(1);
  }
  return rows;
}

}  // namespace

// Days and weeks share the playTimes statement; only the last argument to ReadTotals differs.
std::vector<PlayTotals> HistoryStore::PlayPerDay(std::int64_t profile, const Period& period) {
  if (!q_) return {};
  try {
    return ReadTotals(q_->playTimes, profile, period, false);
  } catch (const SqlFailure& e) {
    Warn("reading the games per day", e);
    return {};
  }
}

std::vector<PlayTotals> HistoryStore::PlayPerWeek(std::int64_t profile, const Period& period) {
  if (!q_) return {};
  try {
    return ReadTotals(q_->playTimes, profile, period, true);
  } catch (const SqlFailure& e) {
    Warn("reading the games per week", e);
    return {};
  }
}

// Sums answers per week, module and difficulty. Two games of the same module and level in one
// week, with 8 of 10 and 6 of 10 correct, give one row with 20 answers and 14 correct.
std::vector<WeekAccuracy> HistoryStore::AccuracyPerWeek(std::int64_t profile, const Period& period) {
  std::vector<WeekAccuracy> rows;
  if (!q_) return rows;
  try {
    Statement::Use q(q_->accuracy);
    q->BindInt(1, profile).BindInt(2, period.from).BindInt(3, period.to);
    // One week's totals by module and level, handed on in that order when the next week starts.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> week;
    std::int64_t monday = 0;
    const auto flush = [&] {
      for (const auto& [key, counts] : week)
        rows.push_back({DateText(monday), key.first, key.second, counts.first, counts.second});
      week.clear();
    };
    while (q->Step()) {
      const std::int64_t m = MondayOf(LocalDay(q->Int(0), period.utcOffsetSeconds));
      // Before the first game the map is empty, so this flush adds nothing and the starting value
      // of monday does no harm.
      if (m != monday) flush();
      monday = m;
      auto& counts = week[{q->Text(1), q->Text(2)}];
      counts.first += int(q->Int(3));
      counts.second += int(q->Int(4));
    }
    // No later week comes to push out the last one, so it is handed on here.
    flush();
  } catch (const SqlFailure& e) {
    Warn("reading the accuracy per week", e);
    // Weeks already handed on are dropped too, so a caller does not take part of the period for
    // the whole.
    rows.clear();
  }
  return rows;
}

// Returns up to count results for each fact, newest first. With count 3, a fact answered right,
// wrong, right, right over time gives right, right, wrong.
std::vector<FactRecord> HistoryStore::LastAnswersPerFact(std::int64_t profile, const std::string& operation,
                                                         int count) {
  std::vector<FactRecord> facts;
  // The query yields each fact's newest answer before it compares with the count, so a count of 0
  // must be stopped here.
  if (!q_ || count <= 0) return facts;
  try {
    Statement::Use q(q_->lastPerFact);
    q->BindInt(1, profile).BindText(2, operation).BindInt(3, count);
    while (q->Step()) {
      const int operand1 = int(q->Int(0)), operand2 = int(q->Int(1));
      // Rows come fact by fact, newest first: a new fact's first row is its newest answer.
      if (facts.empty() || facts.back().operand1 != operand1 || facts.back().operand2 != operand2)
        facts.push_back({operand1, operand2, {}, q->Int(3)});
      facts.back().recent.push_back(q->Int(2) != 0);
    }
  } catch (const SqlFailure& e) {
    Warn("reading the answers per fact", e);
    facts.clear();
  }
  return facts;
}

// The count limits games, not rows: the join gives one row per answer, and a single row with empty
// answer columns for a game that has none.
std::vector<GameRow> HistoryStore::RecentGames(std::int64_t profile, int count) {
  std::vector<GameRow> games;
  // SQLite takes a negative LIMIT as no limit at all, so such a count must not reach the query.
  if (!q_ || count <= 0) return games;
  try {
    Statement::Use q(q_->recentGames);
    q->BindInt(1, profile).BindInt(2, count);
    while (q->Step()) {
      // The rows of a game are neighbours because the query orders by game id, so comparing with
      // the last one is enough.
      if (games.empty() || games.back().id != q->Int(0))
        games.push_back({q->Int(0), profile, q->Text(1), q->Text(2), q->Text(3), q->Int(4), q->Real(5), {}});
      if (q->IsNull(6)) continue;  // a game without answers
      AnswerRow a;
      a.operand1 = int(q->Int(7));
      a.operand2 = int(q->Int(8));
      a.operation = q->Text(9);
      if (!q->IsNull(10)) a.given = int(q->Int(10));
      a.expected = int(q->Int(11));
      a.correct = q->Int(12) != 0;
      a.seconds = q->Real(13);
      games.back().answers.push_back(std::move(a));
    }
  } catch (const SqlFailure& e) {
    Warn("reading the recent games", e);
    games.clear();
  }
  return games;
}

// Deletes the profile's games and leaves the profile itself. A result of 0 means either that there
// was nothing to delete or that the delete failed.
int HistoryStore::DeleteHistory(std::int64_t profile) {
  if (!q_) return 0;
  try {
    Statement::Use remove(q_->deleteHistory);
    remove->BindInt(1, profile).Step();
    return db_->Changes();
  } catch (const SqlFailure& e) {
    Warn("deleting the history of profile " + std::to_string(profile), e);
    return 0;
  }
}

// Builds the whole export in memory, one line per answer. A profile without games still gets the
// header line, so an empty string means no database or a failed read.
std::string HistoryStore::ExportCsv(std::int64_t profile) {
  if (!q_) return "";
  std::string csv;
  try {
    AppendCsvLine(csv, HistoryCsvHeader());
    Statement::Use q(q_->exportCsv);
    q->BindInt(1, profile);
    std::int64_t game = -1;
    std::string gameCells;  // the cells of the game's columns, the same on each of its lines
    while (q->Step()) {
      // The game's columns are formatted only when the id changes: a game with 20 answers formats
      // them once and appends them 20 times.
      if (q->Int(1) != game) {
        game = q->Int(1);
        gameCells.clear();
        // The text is copied into gameCells at once, as SQLite's column text does not outlast the
        // next step.
        AppendCsvCell(gameCells, q->TextView(0));
        gameCells += ',' + std::to_string(game) + ',' + CsvUtcTime(q->Int(2));
        for (int c = 3; c <= 5; ++c) {
          gameCells += ',';
          AppendCsvCell(gameCells, q->TextView(c));
        }
        gameCells += ',' + CsvSeconds(q->Real(6));
      }
      csv += gameCells;
      // Numbers need no quoting; an empty cell is a game without answers or no number given.
      for (int c = 7; c <= 13; ++c) {
        csv += ',';
        AppendCsvCell(csv, q->TextView(c));
      }
      csv += ',';
      // SQLite reads a NULL number as 0, so without this test a game without answers would show a
      // time instead of an empty cell.
      if (!q->IsNull(14)) csv += CsvSeconds(q->Real(14));
      csv += "\r\n";
    }
  } catch (const SqlFailure& e) {
    Warn("exporting the history of profile " + std::to_string(profile), e);
    // The lines built so far are dropped, so a cut-off export is not taken for a full one.
    return "";
  }
  return csv;
}

}  // namespace history
