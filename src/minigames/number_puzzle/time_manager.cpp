/*
 * Counts seconds in a coroutine that also polls the generator's solved flag, then turns the
 * displayed text into the score and, if lower, the stored best.
 */
#include "minigames/number_puzzle/time_manager.hpp"

#include <charconv>
#include <string>

#include "minigames/number_puzzle/controller.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/pref_keys.hpp"

namespace minigames {

namespace {
constexpr const char* kClock = "PuzzleClock";
constexpr std::int32_t kNoBestYet = 100000;
}  // namespace

void PTimeManager::PuzzleTimeManager() {
  time = 0;
  // Stopping by name first keeps a restart from leaving two counters that both add to time.
  StopCoroutine(kClock);
  StartCoroutine(Count(), kClock);
}

nb::Task PTimeManager::Count() {
  for (;;) {
    // Looked at once a tick: a solve 3.4 seconds in is noticed after the fourth wait, so the score
    // is 4.
    if (PuzzleGenerator::instance && PuzzleGenerator::instance->allAns) {
      Finish();
      co_return;
    }
    co_await nb::WaitSeconds(1.0);
    time += 1;
    if (timetxt) timetxt->text = std::to_string(static_cast<long long>(time));
  }
}

void PTimeManager::Finish() {
  const std::string shown = timetxt ? timetxt->text : std::string("0");
  if (score) score->text = "Score = " + shown;
  const std::string key(pref_keys::PBestScore);
  std::int32_t seconds = 0;
  // Text that is not a number to its last character leaves the best untouched.
  const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), seconds);
  const bool readable = ec == std::errc() && end == shown.data() + shown.size();
  if (readable && seconds < runtime().prefs.GetInt(key, kNoBestYet)) runtime().prefs.SetInt(key, seconds);
  if (bestScore) bestScore->text = "Best Score = " + std::to_string(runtime().prefs.GetInt(key));
}

}  // namespace minigames
