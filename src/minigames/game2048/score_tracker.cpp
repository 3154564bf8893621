#include "minigames/game2048/score_tracker.hpp"

#include <string>

#include "platform/runtime/runtime.hpp"
#include "settings/pref_keys.hpp"

namespace {
const std::string kBestKey(pref_keys::HighScore);
}  // namespace

void ScoreTracker::KeepBestKey(nb::Prefs& prefs) {
  if (!prefs.HasKey(kBestKey)) prefs.SetInt(kBestKey, 0);
}

void ScoreTracker::Awake() {
  nb::Prefs& prefs = runtime().prefs;
  KeepBestKey(prefs);
  if (ScoreText) ScoreText->text.assign(1, '0');  // a literal here trips g++ 12's false restrict warning
  if (HighScoreText) HighScoreText->text = std::to_string(prefs.GetInt(kBestKey, 0));
}

void ScoreTracker::SetScore(std::int32_t value) {
  _score = value;
  if (ScoreText) ScoreText->text = std::to_string(value);
  nb::Prefs& prefs = runtime().prefs;
  std::int32_t best = prefs.GetInt(kBestKey, 0);
  if (value > best) {
    best = value;
    prefs.SetInt(kBestKey, best);
  }
  // Written every time so the display never lags the store (the first showing included).
  if (HighScoreText) HighScoreText->text = std::to_string(best);
}
