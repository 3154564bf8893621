// The children's game history without a database: the same rows and the same answers as the
// SQLite store, kept in the device's own whole files (in a browser, entries of the page's
// storage). For a host that has no SQLite; made at a base path ("" keeps it in memory).
//
// The files: "<base>" is the index (the children, the months each has played, the next ids);
// "<base>-<generation>-<child>-<YYYY-MM>" holds one child's games of one month (UTC). A game
// rewrites its month only, and for a child's first game of a month the index first: a month the
// index names but nobody wrote reads as empty, so a crash between the two loses that one game.
//
// What a caller relies on:
//   - The game never stops for the history. An index or month that cannot be read or parsed is
//     kept aside as "<name>.corrupt-<UTC time>" with one warning; a damaged index starts a fresh
//     history of a new generation, whose month names never meet the old ones.
//   - RecordGame writes the whole game or, with a warning, none of it.
//   - Deleting a history or a child rewrites its months empty: the answers do not linger.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "progress/history_view.hpp"

namespace progress {

class PlainHistoryStore final : public HistoryQueries {
 public:
  PlainHistoryStore(nb::Log& log, std::string base);

  std::optional<std::int64_t> AddProfile(const std::string& name, const std::string& picture) override;
  bool RemoveProfile(std::int64_t profile) override;
  std::optional<std::int64_t> RecordGame(const history::GameRow& game) override;

  std::vector<history::ProfileRow> Profiles() override;
  std::vector<history::PlayTotals> PlayPerDay(std::int64_t profile, const history::Period& period) override;
  std::vector<history::PlayTotals> PlayPerWeek(std::int64_t profile, const history::Period& period) override;
  std::vector<history::WeekAccuracy> AccuracyPerWeek(std::int64_t profile, const history::Period& period) override;
  std::vector<history::FactRecord> LastAnswersPerFact(std::int64_t profile, const std::string& operation,
                                                      int count) override;
  std::vector<history::GameRow> RecentGames(std::int64_t profile, int count) override;
  int DeleteHistory(std::int64_t profile) override;
  std::string ExportCsv(std::int64_t profile) override;

 private:
  struct Child {
    history::ProfileRow row;
    std::vector<std::string> months;      // "YYYY-MM", in the order first played
    std::vector<history::GameRow> games;  // by id, oldest first
  };

  void Load();
  bool LoadMonth(Child& child, const std::string& month);
  bool WriteIndex();
  bool WriteMonth(const Child& child, const std::string& month);
  std::string MonthPath(std::int64_t child, const std::string& month) const;
  Child* Find(std::int64_t profile);
  // The child's games started in [from, to), in time order.
  std::vector<const history::GameRow*> GamesIn(std::int64_t profile, const history::Period& period);
  void KeepAsideWithWarning(const std::string& path, const std::string& why, const std::string& then);

  nb::Log& log_;
  std::string base_;  // "" in memory
  std::string generation_;
  std::int64_t nextChild_ = 1;
  std::int64_t nextGame_ = 1;
  std::map<std::int64_t, Child> children_;
};

// The store at a base path, as the history keeper opens it.
std::unique_ptr<HistoryQueries> OpenPlainHistoryStore(nb::Log& log, const std::string& base);

}  // namespace progress
