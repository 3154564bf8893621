// Finished games into the history store: HistoryKeeper fills the runtime's FinishedGames
// service so that every game that reaches its results panel is written, answers and all, in one
// transaction, into "history.sqlite" beside the settings file (in memory when there is none),
// under the store profile of the child who plays now.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "drills/finished_games.hpp"
#include "progress/history_rows.hpp"
#include "progress/history_view.hpp"

namespace nb {
class Log;
class Runtime;
}  // namespace nb

namespace profiles {
class ProfileRegistry;
}

namespace keeping {

// The row a finished game becomes, for `profile`.
history::GameRow RowOf(const drills::FinishedGame& game, std::int64_t profile);

// The history file for a settings file: the same folder, "history.sqlite"; "" for none.
std::string HistoryPathFor(const std::string& prefsPath);

// Opens the store at a path ("" in memory): the desktop's SQLite store
// (history::OpenHistoryStore), or the browser's plain one (progress::OpenPlainHistoryStore).
using StoreOpener = std::unique_ptr<progress::HistoryQueries> (*)(nb::Log& log, const std::string& path);

class HistoryKeeper {
 public:
  HistoryKeeper(nb::Log& log, std::string path, StoreOpener open);
  ~HistoryKeeper();
  HistoryKeeper(const HistoryKeeper&) = delete;
  HistoryKeeper& operator=(const HistoryKeeper&) = delete;
  void Keep(const drills::FinishedGame& game);
  // The store, opened on first use (a game finished or a screen that reads the history).
  progress::HistoryQueries& Store();
  // The store profile of the child playing now (the runtime's list of children, once attached),
  // made on the child's first need; the first child takes the profile of the games kept before
  // there were children. Nothing when the store cannot keep one.
  std::optional<std::int64_t> CurrentProfile();
  // Replaces the playing child's history with a made-up sample (sample_history.hpp: "month",
  // "year") ending at `now`, for pictures and measurements; the games written, or nothing for
  // an unknown sample or a store that keeps no child.
  std::optional<int> Seed(const std::string& sample, std::int64_t now);
  // Seed into an empty history only: a child who has played keeps their games (--sample-history).
  std::optional<int> SeedEmpty(const std::string& sample, std::int64_t now);
  // Seed ending now, as the script command `history` asks it: true and "53 games", or false
  // and why not.
  bool SeedNow(const std::string& sample, std::string& result);
  // Makes the runtime's FinishedGames service write here and its KeptHistory service read from
  // here; the keeper must outlive the runtime's frames.
  void Attach(nb::Runtime& rt);

 private:
  nb::Log& log_;
  std::string path_;
  StoreOpener open_;
  std::unique_ptr<progress::HistoryQueries> store_;
  std::optional<std::int64_t> profile_;            // without a list of children
  profiles::ProfileRegistry* children_ = nullptr;  // the runtime's, which outlives the keeper's use
  std::map<int, std::int64_t> checked_;            // child -> store profile, checked against the store
};

}  // namespace keeping
