/*
 * Switches the puzzle between play and pause, and opens and closes its help. Pause and play mirror
 * each other: they swap the two buttons and trade the board for the note. References left unset
 * are skipped.
 */
#include "minigames/fifteen/time_manager.hpp"

#include <string>

#include "game/enum_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetPanel(EnumManager::Panel value) {
  if (EnumManager::Instance) EnumManager::Instance->Panel_Status = value;
}
void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}
}  // namespace

void fifteentimeManager::Awake() {
  if (Instance) {
    nb::Destroy(gameObject());
    return;
  }
  Instance = this;
}

void fifteentimeManager::pauseGame() {
  Click();
  Show(pausebtn, false);
  Show(gamecontroller, false);
  Show(playbtn, true);
  Show(pausedNote, true);
  runtime().time.timeScale = 0;
}

void fifteentimeManager::playGame() {
  // The clock runs again before the board shows, so nothing it starts is born frozen.
  runtime().time.timeScale = 1;
  Click();
  // Must come before the controller is shown, since the board looks at this value when it is
  // enabled: 1 would deal anew.
  runtime().prefs.SetInt(std::string(pref_keys::FifteenFirst), 0);
  Show(playbtn, false);
  Show(pausedNote, false);
  Show(gamecontroller, true);
  Show(pausebtn, true);
}

// Neither help method touches the time scale, so a paused game is still paused afterwards.
void fifteentimeManager::instructionclicked() {
  Click();
  SetPanel(EnumManager::MoreGames15TutorialPanel);
  Show(instructionpanel, true);
}

void fifteentimeManager::instructionclosed() {
  Show(instructionpanel, false);
  SetPanel(EnumManager::MoreGames15Panel);
}
