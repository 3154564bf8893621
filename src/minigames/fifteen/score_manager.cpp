/*
 * Shows the current move count and the stored best score in their texts.
 */
#include "minigames/fifteen/score_manager.hpp"

#include <string>

#include "minigames/fifteen/data.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/pref_keys.hpp"

void fifteenScoreManager::OnEnable() {
  instance = this;
  bestscoreCounter();
}

void fifteenScoreManager::scorecounter() {
  if (scoretxt) scoretxt->text = std::to_string(score);
}

void fifteenScoreManager::scoreReset() {
  score = 0;
  scorecounter();
}

void fifteenScoreManager::bestscoreCounter() {
  const std::int32_t best =
      runtime().prefs.GetInt(std::string(pref_keys::FifteenHighScore), minigames::fifteen::kNoBest);
  // With no win stored GetInt falls back to 10000, which is above 9999, so the text stays as the
  // panel set it.
  if (best <= minigames::fifteen::kShownBestLimit && bestscoretxt) bestscoretxt->text = std::to_string(best);
}
