/*
 * Mirrors the stored settings onto the overlay's widgets and stores the changes made there. The
 * Check methods read the prefs or the translator and update the widgets; the Change methods play
 * the click, then store. Age and language refresh themselves after a change, while
 * ChangeAudioStatus leaves the switch faces to its caller, who must call CheckAudioStatus next.
 */
#include "settings/home_setting.hpp"

#include "languages/languages.hpp"
#include "languages/translator.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
void ShowFaces(const nb::Ref<nb::GameObject>& on, const nb::Ref<nb::GameObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}
}  // namespace

void HomeSetting::OnEnable() {
  CheckAudioStatus();
  CheckAge();
  CheckLanguage();
}

void HomeSetting::CheckAudioStatus() {
  nb::Prefs& prefs = runtime().prefs;
  ShowFaces(MusicOnBtn, MusicOffBtn, prefs.GetInt(std::string(pref_keys::Music), 1) != 0);
  ShowFaces(SoundOnBtn, SoundOffBtn, prefs.GetInt(std::string(pref_keys::Sound), 1) != 0);
  // Read-aloud is off until it is chosen, while music and sound default to on.
  ShowFaces(ReadAloudOnBtn, ReadAloudOffBtn, prefs.GetInt(std::string(pref_keys::ReadAloud), 0) != 0);
}

void HomeSetting::ChangeAudioStatus(std::int32_t ID) {
  AudioManager::Instance->PlayClickClip();
  if (ID == 0) {
    AudioManager::Instance->MusicOnoff();
  } else if (ID == 1) {
    AudioManager::Instance->SoundOnoff();
  } else {
    nb::Prefs& prefs = runtime().prefs;
    const std::string key(pref_keys::ReadAloud);
    const bool on = prefs.GetInt(key, 0) == 0;
    prefs.SetInt(key, on ? 1 : 0);
    // Switching off also stops speech already under way, not just later questions.
    if (!on) runtime().backend().Speech().Stop();
  }
}

void HomeSetting::CheckAge() {
  const std::int32_t age = runtime().prefs.GetInt(std::string(pref_keys::Age), 0);
  if (age < 0 || age > 2 || !IndicatorIcon) return;  // a value the game never writes
  const nb::Ref<nb::GameObject>& option = AgeOption[size_t(age)];
  if (!option) return;
  // Indicator and options share a parent: copying the layout copies the position.
  IndicatorIcon->transform.anchorMin = option->transform.anchorMin;
  IndicatorIcon->transform.anchorMax = option->transform.anchorMax;
  IndicatorIcon->transform.anchoredPosition = option->transform.anchoredPosition;
  runtime().ForceRedraw();
}

void HomeSetting::ChangeAge(std::int32_t Index) {
  AudioManager::Instance->PlayClickClip();
  // An index other than 0 or 1 is stored as 2, which keeps the value in the range CheckAge
  // accepts.
  runtime().prefs.SetInt(std::string(pref_keys::Age), Index == 0 ? 0 : Index == 1 ? 1 : 2);
  CheckAge();
}

void HomeSetting::CheckLanguage() {
  const auto* translator = runtime().Service<languages::Translator>();
  if (!LanguageName || !translator) return;
  const languages::LanguageRow* row = languages::FindLanguage(translator->Language());
  // A language without a row in the table is shown by its code.
  std::string shown(row ? row->name : translator->Language());
  // Following the system is told by the gear of "automatic", which needs no words.
  if (translator->Choice().empty()) shown += " \xE2\x9A\x99";  // ⚙
  LanguageName->text = shown;
}

void HomeSetting::ChangeLanguage() {
  AudioManager::Instance->PlayClickClip();
  auto* translator = runtime().Service<languages::Translator>();
  if (!translator) return;
  const std::string& now = translator->Choice();
  std::string next;  // after the last language: the system's again
  if (now.empty()) {
    next = std::string(languages::kLanguages.front().code);
  } else {
    // The loop ends one short of the last language, so there no code matches and next stays empty.
    // It compares with now, not next, so a match moves on by one language only.
    for (size_t i = 0; i + 1 < languages::kLanguages.size(); ++i)
      if (languages::kLanguages[i].code == now) next = std::string(languages::kLanguages[i + 1].code);
  }
  languages::Choose(runtime(), next);
  runtime().prefs.SetString(std::string(pref_keys::Language), next);
  runtime().log.Info("language: " + (next.empty() ? "system (" + std::string(translator->System()) + ")" : next));
  // Comes last, as it reads the language and the choice back from the translator.
  CheckLanguage();
}
