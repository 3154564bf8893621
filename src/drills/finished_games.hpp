// Where a finished ten-question game goes to be kept: a runtime service the host fills in (the
// desktop keeps games in its history store). Without the service, or with no `keep`, nothing is
// kept. It is called as the results panel opens, with the game's whole record.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "drills/game_record.hpp"

namespace drills {

struct FinishedGame {
  std::string module;          // the module's stored name ("Substraction")
  std::string mode;            // the mode's label ("Quiz")
  std::string difficulty;      // "Easy", "Medium", "Hard"
  std::int64_t startedAt = 0;  // Unix seconds
  double seconds = 0;          // game seconds from the first question to the results
  const GameRecord* record = nullptr;
};

struct FinishedGames {
  std::function<void(const FinishedGame&)> keep;
};

}  // namespace drills
