#include "history/migrations.hpp"

#include <string>

namespace history {

namespace {

// Times are Unix seconds (UTC); durations are seconds. A game and its answers go when its
// profile goes. Answers carry their game's profile, so one child's answers to one fact are a
// range of one index with no join.
constexpr const char* kTables = R"sql(
CREATE TABLE profiles(
  id      INTEGER PRIMARY KEY,
  name    TEXT NOT NULL,
  picture TEXT NOT NULL
);
CREATE TABLE games(
  id         INTEGER PRIMARY KEY,
  profile    INTEGER NOT NULL REFERENCES profiles(id) ON DELETE CASCADE,
  module     TEXT NOT NULL,
  mode       TEXT NOT NULL,
  difficulty TEXT NOT NULL,
  started_at INTEGER NOT NULL,
  seconds    REAL NOT NULL CHECK(seconds >= 0),
  UNIQUE(profile, id)
);
CREATE TABLE answers(
  profile   INTEGER NOT NULL,
  game      INTEGER NOT NULL,
  position  INTEGER NOT NULL CHECK(position >= 0),
  operand1  INTEGER NOT NULL,
  operand2  INTEGER NOT NULL,
  operation TEXT NOT NULL CHECK(operation <> ''),
  given     INTEGER,
  expected  INTEGER NOT NULL,
  correct   INTEGER NOT NULL CHECK(correct IN (0, 1)),
  seconds   REAL NOT NULL CHECK(seconds >= 0),
  PRIMARY KEY(profile, game, position),
  FOREIGN KEY(profile, game) REFERENCES games(profile, id) ON DELETE CASCADE
) WITHOUT ROWID;
)sql";

// What the grown-up corner and the mastery map read fast: each game's answer totals (so a
// year of accuracy reads games, not answers), a child's games by time covering the day and week
// totals and the accuracy, and a child's answers to one fact, newest first.
constexpr const char* kCornerReads = R"sql(
ALTER TABLE games ADD COLUMN answer_count INTEGER NOT NULL DEFAULT 0 CHECK(answer_count >= 0);
ALTER TABLE games ADD COLUMN correct_count INTEGER NOT NULL DEFAULT 0 CHECK(correct_count >= 0);
UPDATE games SET
  answer_count = (SELECT count(*) FROM answers a WHERE a.profile = games.profile AND a.game = games.id),
  correct_count = (SELECT count(*) FROM answers a WHERE a.profile = games.profile AND a.game = games.id AND a.correct);
CREATE INDEX games_by_time ON games(profile, started_at, seconds, module, difficulty, answer_count, correct_count);
CREATE INDEX answers_by_fact ON answers(profile, operation, operand1, operand2, game DESC, position DESC, correct);
)sql";

}  // namespace

const std::vector<Migration>& Migrations() {
  static const std::vector<Migration> steps = {
      {1, kTables},
      {2, kCornerReads},
  };
  return steps;
}

int LatestSchemaVersion() { return Migrations().back().version; }

void Migrate(Connection& db) {
  if (db.IntPragma("user_version") >= LatestSchemaVersion()) return;  // no write lock when up to date
  for (const Migration& step : Migrations()) {
    Transaction transaction(db);
    // Read inside the write lock: another copy of the game may have migrated meanwhile.
    if (db.IntPragma("user_version") >= step.version) continue;
    db.Execute(step.sql);
    db.Execute("PRAGMA user_version = " + std::to_string(step.version));
    transaction.Commit();
  }
}

}  // namespace history
