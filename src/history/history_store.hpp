// The children's game history in one SQLite file: profiles, every finished game and each of its
// answers. Made at a path ("" for a database in memory) and closed when it goes.
//
// What a caller relies on:
//   - The game never stops for the database. A file that is no database, fails its quick check
//     or cannot be opened is moved aside as "<name>.corrupt-<UTC time>" (its -wal beside it)
//     with one warning, and a fresh one is started. A file of a newer schema is left exactly as
//     it is, with one warning, and this run's history lives in memory. Any other failure is a
//     warning and an empty answer; nothing throws.
//   - RecordGame writes a game and all its answers in one transaction: all of it or nothing.
//     Once it returns, the game survives the process being killed (WAL, synchronous=NORMAL; a
//     power cut may lose the last games, never corrupt the file).
//   - Every value reaches SQL as a bound parameter; no SQL is built from values.
//   - One thread uses a store; each call is one SQL statement, over an index.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/sqlite.hpp"
#include "platform/base/log.hpp"
#include "progress/history_rows.hpp"
#include "progress/history_view.hpp"

namespace history {

class HistoryStore final : public progress::HistoryQueries {
 public:
  HistoryStore(nb::Log& log, const std::string& path);
  ~HistoryStore() override;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const std::string& Path() const { return path_; }  // the file in use; "" when in memory

  std::optional<std::int64_t> AddProfile(const std::string& name, const std::string& picture) override;
  std::vector<ProfileRow> Profiles() override;
  bool RemoveProfile(std::int64_t profile) override;  // the profile and all its history

  // The new game's id, or nothing (with a warning) when it could not be stored.
  std::optional<std::int64_t> RecordGame(const GameRow& game) override;

  std::vector<PlayTotals> PlayPerDay(std::int64_t profile, const Period& period) override;
  std::vector<PlayTotals> PlayPerWeek(std::int64_t profile, const Period& period) override;
  std::vector<WeekAccuracy> AccuracyPerWeek(std::int64_t profile, const Period& period) override;
  // Every fact of one operation the child has answered, ordered by operands, with its last
  // `count` answers.
  std::vector<FactRecord> LastAnswersPerFact(std::int64_t profile, const std::string& operation, int count) override;
  // The newest `count` games with their answers, newest first.
  std::vector<GameRow> RecentGames(std::int64_t profile, int count) override;

  // Removes the profile's games and answers, keeping the profile; how many games went.
  int DeleteHistory(std::int64_t profile) override;
  // One line per answer (a game without answers gets one line with those cells empty), oldest
  // game first, after a header line; "" on a failure.
  std::string ExportCsv(std::int64_t profile) override;

 private:
  struct Statements;
  enum class Outcome { Ready, Corrupt, Newer, Unusable };

  Outcome TryOpen(const std::string& path, std::string& why);
  void OpenInMemory();
  void MoveAsideAndStartAfresh(const std::string& why);
  void Warn(const std::string& doing, const std::exception& e);

  nb::Log& log_;
  std::string path_;
  // Declared after the connection, the statements are finalised before it closes.
  std::optional<Connection> db_;
  std::unique_ptr<Statements> q_;
};

// The store at a path, as the history keeper opens it.
std::unique_ptr<progress::HistoryQueries> OpenHistoryStore(nb::Log& log, const std::string& path);

}  // namespace history
