#include "drills/drill_screen.hpp"

#include <cassert>

#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"

namespace drills {

DrillScreen::DrillScreen(const char* controllerName) : entry_(EntryForController(controllerName)) {
  assert(entry_ && "every drill controller has a catalogue row");
}

Level DrillScreen::CurrentLevel() const { return ReadLevel(runtime().prefs, module().difficultyKey); }

nb::RandomSource& DrillScreen::Random() const { return runtime().random; }

void DrillScreen::Click() const {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}

void DrillScreen::Debug(const std::string& line) const { runtime().log.Info(line); }

}  // namespace drills
