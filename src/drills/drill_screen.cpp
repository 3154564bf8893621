#include "drills/drill_screen.hpp"

#include <cassert>

#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"

namespace drills {

DrillScreen::DrillScreen(const char* controllerName) : entry_(game::ModeOfController(controllerName)) {
  assert(entry_ && "every drill controller has a mode row");
}

Level DrillScreen::CurrentLevel() const { return ReadLevel(runtime().prefs, ModuleInfo().difficultyKey); }

nb::RandomSource& DrillScreen::Random() const { return runtime().random; }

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

void DrillScreen::Error(const std::string& line) const {
  runtime().log.Error(std::string(entry_->controller) + ": " + line);
}

}  // namespace drills
