/*
 * Gives every drill controller its shared services: the current level, random numbers, click and
 * answer sounds, logging and speech. The constructor looks up the mode row by controller name, and
 * later calls build on that row. Speech runs through Say, either on request or when a question
 * appears, and stops when the screen is disabled.
 */
#include "drills/drill_screen.hpp"

#include <cassert>

#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace drills {

DrillScreen::DrillScreen(const char* controllerName) : entry_(game::ModeOfController(controllerName)) {
  assert(entry_ && "every drill controller has a mode row");
}

Level DrillScreen::CurrentLevel() const { return ReadLevel(runtime().prefs, ModuleInfo().difficultyKey); }

nb::RandomSource& DrillScreen::Random() const { return runtime().random; }

// Without an AudioManager the sound is skipped, so a drill also runs silently.
void DrillScreen::Click() const {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}

void DrillScreen::PlayRight() const {
  if (AudioManager::Instance) AudioManager::Instance->PlayTrueClip();
}

void DrillScreen::PlayWrong() const {
  if (AudioManager::Instance) AudioManager::Instance->PlayFalseClip();
}

void DrillScreen::Debug(const std::string& line) const { runtime().log.Debug(line); }

// Reads entry_, so the constructor must have found a row.
void DrillScreen::Error(const std::string& line) const {
  runtime().log.Error(std::string(entry_->controller) + ": " + line);
}

namespace {
// Replaces whatever is being said with these texts, in the language the game reads in.
void Say(nb::Runtime& rt, const std::optional<ReadOut>& out, bool withChoices) {
  nb::SpeechDevice& speech = rt.backend().Speech();
  // With nothing to read, speech already under way carries on.
  if (!out) return;
  std::vector<nb::Utterance> said;
  for (std::string& text : ReadOutTexts(*out, speech.Language(), withChoices))
    said.push_back({std::move(text), speech.Language()});
  speech.Say(std::move(said));
}
}  // namespace

void DrillScreen::ReadQuestion() const {
  Click();
  Say(runtime(), ReadAloud(), false);
}

void DrillScreen::QuestionShown() const {
  // Reading unasked is off until the setting is stored as non-zero.
  if (runtime().prefs.GetInt(std::string(pref_keys::ReadAloud), 0) == 0) return;
  Say(runtime(), ReadAloud(), true);
}

void DrillScreen::OnDisable() { runtime().backend().Speech().Stop(); }

}  // namespace drills
