// The kept history as the screens read it. `HistoryQueries` is what a store takes and answers
// (the desktop's SQLite store, and the plain store of the browser); `KeptHistory` is the runtime service the host fills
// in, so a screen asks for the store only when it is shown and never learns how it is kept.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/history_rows.hpp"

namespace progress {

class HistoryQueries {
 public:
  virtual ~HistoryQueries() = default;
  virtual std::optional<std::int64_t> AddProfile(const std::string& name, const std::string& picture) = 0;
  virtual bool RemoveProfile(std::int64_t profile) = 0;  // the profile and all its history
  // The new game's id, or nothing (with a warning) when it could not be stored; all of the game
  // or nothing of it.
  virtual std::optional<std::int64_t> RecordGame(const history::GameRow& game) = 0;
  virtual std::vector<history::ProfileRow> Profiles() = 0;
  virtual std::vector<history::PlayTotals> PlayPerDay(std::int64_t profile, const history::Period& period) = 0;
  virtual std::vector<history::PlayTotals> PlayPerWeek(std::int64_t profile, const history::Period& period) = 0;
  virtual std::vector<history::WeekAccuracy> AccuracyPerWeek(std::int64_t profile, const history::Period& period) = 0;
  // Every fact of one operation the child has answered, ordered by operands, with its last
  // `count` answers.
  virtual std::vector<history::FactRecord> LastAnswersPerFact(std::int64_t profile, const std::string& operation,
                                                              int count) = 0;
  virtual std::vector<history::GameRow> RecentGames(std::int64_t profile, int count) = 0;
  // Removes the profile's games and answers, keeping the profile; how many games went.
  virtual int DeleteHistory(std::int64_t profile) = 0;
  virtual std::string ExportCsv(std::int64_t profile) = 0;
};

struct KeptHistory {
  // Opens the store on first use; nullptr when this host keeps no history.
  std::function<HistoryQueries*()> open;
  // The store's id of the child playing now; nothing when no child has a row yet.
  std::function<std::optional<std::int64_t>()> currentProfile;
};

}  // namespace progress
