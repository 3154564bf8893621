#include "history/history_store.hpp"

#include <sys/stat.h>

#include <cstdio>

#include "history/csv.hpp"
#include "history/migrations.hpp"
#include "platform/device/atomic_file.hpp"

namespace history {

namespace {

// Long enough for another copy of the game to finish its write, short enough not to be felt.
constexpr int kBusyTimeoutMs = 1000;

// The bucket of a time: its local date, or the Monday of its local week ('weekday 0' moves on to
// the Sunday ending the week, six days back is its Monday).
constexpr const char* kDay = "date(started_at + ?4, 'unixepoch')";
constexpr const char* kWeek = "date(started_at + ?4, 'unixepoch', 'weekday 0', '-6 days')";

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string PlayTotalsSql(const char* bucket) {
  return std::string("SELECT ") + bucket +
         " AS bucket, count(*), total(seconds) FROM games"
         " WHERE profile = ?1 AND started_at >= ?2 AND started_at < ?3 GROUP BY bucket ORDER BY bucket";
}

}  // namespace

struct HistoryStore::Statements {
  explicit Statements(Connection& db)
      : addProfile(db, "INSERT INTO profiles(name, picture) VALUES (?1, ?2)"),
        profiles(db, "SELECT id, name, picture FROM profiles ORDER BY id"),
        removeProfile(db, "DELETE FROM profiles WHERE id = ?1"),
        insertGame(db,
                   "INSERT INTO games(profile, module, mode, difficulty, started_at, seconds)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        insertAnswer(db,
                     "INSERT INTO answers(profile, game, position, operand1, operand2, operation, given, expected,"
                     " correct, seconds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
        perDay(db, PlayTotalsSql(kDay)),
        perWeek(db, PlayTotalsSql(kWeek)),
        accuracy(db, std::string("SELECT ") + kWeek +
                         " AS week, module, difficulty, count(*), total(a.correct)"
                         " FROM games g JOIN answers a ON a.profile = g.profile AND a.game = g.id"
                         " WHERE g.profile = ?1 AND g.started_at >= ?2 AND g.started_at < ?3"
                         " GROUP BY week, module, difficulty ORDER BY week, module, difficulty"),
        // The window walks answers_by_fact in its own order: one fact after another, newest first.
        lastPerFact(db,
                    "SELECT r.operand1, r.operand2, r.correct, g.started_at FROM ("
                    "  SELECT operand1, operand2, correct, game,"
                    "    row_number() OVER (PARTITION BY operand1, operand2 ORDER BY game DESC, position DESC) AS n"
                    "  FROM answers WHERE profile = ?1 AND operation = ?2) r"
                    " JOIN games g ON g.id = r.game"
                    " WHERE r.n <= ?3 ORDER BY r.operand1, r.operand2, r.n"),
        recentGames(db,
                    "SELECT g.id, g.module, g.mode, g.difficulty, g.started_at, g.seconds, a.position, a.operand1,"
                    " a.operand2, a.operation, a.given, a.expected, a.correct, a.seconds"
                    " FROM (SELECT * FROM games WHERE profile = ?1 ORDER BY id DESC LIMIT ?2) g"
                    " LEFT JOIN answers a ON a.profile = g.profile AND a.game = g.id"
                    " ORDER BY g.id DESC, a.position"),
        deleteHistory(db, "DELETE FROM games WHERE profile = ?1"),
        exportCsv(db,
                  "SELECT p.name, g.id, strftime('%Y-%m-%dT%H:%M:%SZ', g.started_at, 'unixepoch'), g.module, g.mode,"
                  " g.difficulty, printf('%.3f', g.seconds), a.position + 1, a.operand1, a.operation, a.operand2,"
                  " a.given, a.expected, a.correct,"
                  " CASE WHEN a.position IS NOT NULL THEN printf('%.3f', a.seconds) END"
                  " FROM games g JOIN profiles p ON p.id = g.profile"
                  " LEFT JOIN answers a ON a.profile = g.profile AND a.game = g.id"
                  " WHERE g.profile = ?1 ORDER BY g.id, a.position") {}

  Statement addProfile, profiles, removeProfile;
  Statement insertGame, insertAnswer;
  Statement perDay, perWeek, accuracy, lastPerFact, recentGames;
  Statement deleteHistory, exportCsv;
};

HistoryStore::HistoryStore(nb::Log& log, const std::string& path) : log_(log) {
  if (!path.empty()) {
    std::string why;
    switch (TryOpen(path, why)) {
      case Outcome::Ready: path_ = path; break;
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
  if (!q_) OpenInMemory();
}

HistoryStore::~HistoryStore() = default;

HistoryStore::Outcome HistoryStore::TryOpen(const std::string& path, std::string& why) {
  q_.reset();
  db_.reset();
  try {
    Connection& db = db_.emplace(path);
    db.SetBusyTimeout(kBusyTimeoutMs);
    // The version is read before anything is written: a newer game's file stays untouched.
    const std::int64_t version = db.IntPragma("user_version");
    if (version > LatestSchemaVersion()) {
      why = "is of a newer schema (" + std::to_string(version) + ", this game knows " +
            std::to_string(LatestSchemaVersion()) + ")";
      db_.reset();
      return Outcome::Newer;
    }
    const std::string check = db.TextPragma("quick_check(1)");
    if (check != "ok") {
      why = "is damaged (quick_check: " + check + ")";
      db_.reset();
      return Outcome::Corrupt;
    }
    db.Execute("PRAGMA journal_mode = WAL");
    db.Execute("PRAGMA synchronous = NORMAL");
    db.Execute("PRAGMA foreign_keys = ON");
    // A deleted child's answers are overwritten, not left in free pages of the file.
    db.Execute("PRAGMA secure_delete = ON");
    Migrate(db);
    q_ = std::make_unique<Statements>(db);
    return Outcome::Ready;
  } catch (const SqlFailure& e) {
    q_.reset();
    db_.reset();
    why = e.what();
    if (e.MeansCorrupt() || e.MeansCannotOpen()) why = "is damaged (" + why + ")";
    // A regular file that SQLite cannot open as a database is damaged; a busy, missing or
    // unwritable one is not, and is never moved.
    const bool damaged = e.MeansCorrupt() || (e.MeansCannotOpen() && IsRegularFile(path));
    return damaged ? Outcome::Corrupt : Outcome::Unusable;
  }
}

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
    if (Exists(journal) && std::rename(journal.c_str(), (aside + suffix).c_str()) != 0) std::remove(journal.c_str());
  }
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

void HistoryStore::OpenInMemory() {
  path_.clear();
  try {
    Connection& db = db_.emplace(":memory:");
    db.Execute("PRAGMA foreign_keys = ON");
    Migrate(db);
    q_ = std::make_unique<Statements>(db);
  } catch (const SqlFailure& e) {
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

std::optional<std::int64_t> HistoryStore::RecordGame(const GameRow& game) {
  if (!q_) return std::nullopt;
  try {
    Transaction transaction(*db_);
    std::int64_t id = 0;
    {
      Statement::Use insert(q_->insertGame);
      insert->BindInt(1, game.profile).BindText(2, game.module).BindText(3, game.mode).BindText(4, game.difficulty);
      insert->BindInt(5, game.startedAt).BindReal(6, game.seconds).Step();
      id = db_->LastInsertId();
    }
    for (std::size_t i = 0; i < game.answers.size(); ++i) {
      const AnswerRow& a = game.answers[i];
      Statement::Use insert(q_->insertAnswer);
      insert->BindInt(1, game.profile).BindInt(2, id).BindInt(3, std::int64_t(i));
      insert->BindInt(4, a.operand1).BindInt(5, a.operand2).BindText(6, a.operation);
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

std::vector<PlayTotals> ReadTotals(Statement& s, std::int64_t profile, const Period& period) {
  std::vector<PlayTotals> rows;
  Statement::Use q(s);
  q->BindInt(1, profile).BindInt(2, period.from).BindInt(3, period.to).BindInt(4, period.utcOffsetSeconds);
  while (q->Step()) rows.push_back({q->Text(0), int(q->Int(1)), q->Real(2)});
  return rows;
}

}  // namespace

std::vector<PlayTotals> HistoryStore::PlayPerDay(std::int64_t profile, const Period& period) {
  if (!q_) return {};
  try {
    return ReadTotals(q_->perDay, profile, period);
  } catch (const SqlFailure& e) {
    Warn("reading the games per day", e);
    return {};
  }
}

std::vector<PlayTotals> HistoryStore::PlayPerWeek(std::int64_t profile, const Period& period) {
  if (!q_) return {};
  try {
    return ReadTotals(q_->perWeek, profile, period);
  } catch (const SqlFailure& e) {
    Warn("reading the games per week", e);
    return {};
  }
}

std::vector<WeekAccuracy> HistoryStore::AccuracyPerWeek(std::int64_t profile, const Period& period) {
  std::vector<WeekAccuracy> rows;
  if (!q_) return rows;
  try {
    Statement::Use q(q_->accuracy);
    q->BindInt(1, profile).BindInt(2, period.from).BindInt(3, period.to).BindInt(4, period.utcOffsetSeconds);
    while (q->Step()) rows.push_back({q->Text(0), q->Text(1), q->Text(2), int(q->Int(3)), int(q->Real(4))});
  } catch (const SqlFailure& e) {
    Warn("reading the accuracy per week", e);
    rows.clear();
  }
  return rows;
}

std::vector<FactRecord> HistoryStore::LastAnswersPerFact(std::int64_t profile, const std::string& operation,
                                                         int count) {
  std::vector<FactRecord> facts;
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

std::vector<GameRow> HistoryStore::RecentGames(std::int64_t profile, int count) {
  std::vector<GameRow> games;
  if (!q_ || count <= 0) return games;
  try {
    Statement::Use q(q_->recentGames);
    q->BindInt(1, profile).BindInt(2, count);
    while (q->Step()) {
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

std::string HistoryStore::ExportCsv(std::int64_t profile) {
  static const std::vector<std::string> kHeader = {
      "profile",  "game",      "started_at_utc", "module", "mode",     "difficulty", "game_seconds",  "question",
      "operand1", "operation", "operand2",       "given",  "expected", "correct",    "answer_seconds"};
  if (!q_) return "";
  std::string csv;
  try {
    AppendCsvLine(csv, kHeader);
    Statement::Use q(q_->exportCsv);
    q->BindInt(1, profile);
    std::vector<std::string> cells(kHeader.size());
    while (q->Step()) {
      for (std::size_t c = 0; c < cells.size(); ++c) cells[c] = q->Text(int(c));
      AppendCsvLine(csv, cells);
    }
  } catch (const SqlFailure& e) {
    Warn("exporting the history of profile " + std::to_string(profile), e);
    return "";
  }
  return csv;
}

}  // namespace history
