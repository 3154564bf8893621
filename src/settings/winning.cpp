#include "settings/winning.hpp"

#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

void Winning::CheckScore() {
  AudioManager::Instance->PlayLevelCompleteClip();
  nb::Prefs& prefs = runtime().prefs;
  const bool single = prefs.GetString(std::string(pref_keys::SingleOrDual)) == pref_keys::Single;
  const std::int32_t correct = prefs.GetInt(std::string(pref_keys::Correct));
  const std::int32_t wrong = prefs.GetInt(std::string(pref_keys::Wrong));
  if (RightAnsText) RightAnsText->text = (single ? "Correct = " : "Player 1 = ") + std::to_string(correct);
  if (WrongAnsText) WrongAnsText->text = (single ? "Wrong = " : "Player 2 = ") + std::to_string(wrong);
  runtime().ForceRedraw();
}
