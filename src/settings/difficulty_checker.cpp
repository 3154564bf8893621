/*
 * Shows and changes the stored level of one module at a time. Refreshing the icon looks up the
 * current panel and, when it is a module's home, points the working widget refs at that module;
 * opening, choosing and closing then use those refs. Opening and closing also flip the shared
 * Panel_Status between the module's home and its setting panel.
 */
#include "settings/difficulty_checker.hpp"

#include "game/enum_manager.hpp"
#include "game/modules.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

void DifficultyChecker::Start() {
  if (!Instance) Instance = this;
}

void DifficultyChecker::OnEnable() { CheckDifficultyOnSettingIcon(); }

void DifficultyChecker::UseModule(size_t index) {
  // One index reads both tables, so Modules must be filled in the order of kModules.
  const game::ModuleRow& m = game::kModules[index];
  ModuleGameName = std::string(m.name);
  DiffText = Modules[index].diffText;
  DiffiIndiIcon = Modules[index].indicator;
  DiffiOption = Modules[index].options;
}

int DifficultyChecker::Level() const {
  // A module with nothing stored reads as Easy, level 1.
  const std::string level = runtime().prefs.GetString(ModuleGameName + std::string(pref_keys::DifficultySuffix),
                                                      std::string(pref_keys::Easy));
  if (level == pref_keys::Easy) return 1;
  if (level == pref_keys::Medium) return 2;
  if (level == pref_keys::Hard) return 3;
  return 0;
}

void DifficultyChecker::CheckDifficultyOnSettingIcon() {
  const std::int32_t value = EnumManager::Instance->Panel_Status;
  if (const game::ModuleRow* m = game::ModuleWithHome(value)) UseModule(size_t(m->module));
  if (ModuleGameName.empty()) return;  // no module seen yet: nothing to show
  if (const int level = Level(); level != 0 && DiffText) {
    DiffText->text = std::to_string(level);
    runtime().ForceRedraw();
  }
}

void DifficultyChecker::CheckDifficulty() {
  const int level = Level();
  if (level == 0 || ModuleGameName.empty() || !DiffiIndiIcon) return;
  // Levels count from 1 and the array from 0: Hard is level 3 and picks DiffiOption[2].
  const nb::Ref<nb::GameObject>& option = DiffiOption[size_t(level - 1)];
  if (!option) return;
  // The indicator and the options share one parent, so copying the layout copies the position.
  DiffiIndiIcon->transform.anchorMin = option->transform.anchorMin;
  DiffiIndiIcon->transform.anchorMax = option->transform.anchorMax;
  DiffiIndiIcon->transform.anchoredPosition = option->transform.anchoredPosition;
  runtime().ForceRedraw();
}

void DifficultyChecker::OpenSettingPanel(nb::GameObject& SettingPanel) {
  AudioManager::Instance->PlayClickClip();
  SettingPanel.SetActive(true);
  CheckDifficulty();
  SetEnumesStatus();
}

void DifficultyChecker::CloseSettingPanel(nb::GameObject& SettingPanel) {
  AudioManager::Instance->PlayClickClip();
  SettingPanel.SetActive(false);
  CheckDifficultyOnSettingIcon();
  SetEnumesStatus();
}

void DifficultyChecker::ChangeDifficulty(std::int32_t Index) {
  AudioManager::Instance->PlayClickClip();
  // An index other than 1 or 2 stores Hard.
  const std::string_view level = Index == 1 ? pref_keys::Easy : Index == 2 ? pref_keys::Medium : pref_keys::Hard;
  if (!ModuleGameName.empty())  // never write the bare "Difficulty" key
    runtime().prefs.SetString(ModuleGameName + std::string(pref_keys::DifficultySuffix), std::string(level));
  // Moves the indicator at once; the icon's digit follows when the panel closes.
  CheckDifficulty();
}

void DifficultyChecker::SetEnumesStatus() {
  EnumManager::Panel& value = EnumManager::Instance->Panel_Status;
  for (const game::ModuleRow& m : game::kModules) {
    if (value == m.homePanel) {
      value = m.settingPanel;
      // Without this return the next test would match the value just written and turn it straight
      // back.
      return;
    }
    if (value == m.settingPanel) {
      value = m.homePanel;
      return;
    }
  }
}

void SettingIconRefresh::OnEnable() {
  if (DifficultyChecker::Instance) DifficultyChecker::Instance->CheckDifficultyOnSettingIcon();
}
