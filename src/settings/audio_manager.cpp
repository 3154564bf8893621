/*
 * Turns the stored Music and Sound settings into play and stop calls on the two sources. Each
 * decision reads the settings afresh, so no copy is kept here that could fall out of step. The
 * toggles store the new value first and then act on the source, and the named clip methods share
 * one path that checks the Sound setting.
 */
#include "settings/audio_manager.hpp"

#include "platform/runtime/runtime.hpp"
#include "settings/pref_keys.hpp"

namespace {
// The key must be one that Find knows, as its result is used unchecked. Until a value is stored,
// the table's intDefault answers.
std::int32_t Setting(nb::Runtime& rt, std::string_view key) {
  return rt.prefs.GetInt(std::string(key), pref_keys::Find(key)->intDefault);
}
}  // namespace

void AudioManager::Awake() {
  if (Instance) {
    nb::Destroy(gameObject());
  } else {
    Instance = this;
  }
  CheckAudioSetting();
}

void AudioManager::StartMusic() {
  if (Music_Source) Music_Source->Play();
}
void AudioManager::StopMusic() {
  if (Music_Source) Music_Source->Stop();
}

void AudioManager::CheckAudioSetting() {
  if (Setting(runtime(), pref_keys::Music) != 0)
    StartMusic();
  else
    StopMusic();
  if (!Click_Source) return;
  // The effect source starts once with the clip it holds (none yet at start-up: silent).
  if (Setting(runtime(), pref_keys::Sound) != 0)
    Click_Source->Play();
  else
    Click_Source->Stop();
}

void AudioManager::MusicOnoff() {
  if (Setting(runtime(), pref_keys::Music) == 1) {
    runtime().prefs.SetInt(std::string(pref_keys::Music), 0);
    StopMusic();
  } else {
    runtime().prefs.SetInt(std::string(pref_keys::Music), 1);
    StartMusic();
  }
}

void AudioManager::SoundOnoff() {
  if (Setting(runtime(), pref_keys::Sound) == 1) {
    runtime().prefs.SetInt(std::string(pref_keys::Sound), 0);
    if (Click_Source) Click_Source->Stop();
  } else {
    runtime().prefs.SetInt(std::string(pref_keys::Sound), 1);
    // Plays the clip the source last held: PlayEffect returns before changing it while sound is
    // off, so this is the last effect from before the switch-off.
    if (Click_Source) Click_Source->Play();
  }
}

void AudioManager::StartStopMusicAtOtherScreen(std::int32_t ID) {
  if (ID == 0) {
    StopMusic();
  } else if (Setting(runtime(), pref_keys::Music) == 1) {
    StartMusic();
  }
}

void AudioManager::PlayEffect(const std::string& clip) {
  if (Setting(runtime(), pref_keys::Sound) != 1 || !Click_Source) return;
  Click_Source->clip = clip;  // one source: the new effect cuts the one before
  Click_Source->Play();
}

void AudioManager::PlayClickClip() { PlayEffect(UIClickClip); }
void AudioManager::PlayTrueClip() { PlayEffect(TrueAnsClip); }
void AudioManager::PlayFalseClip() {
  runtime().device.Vibrate(kVibrationMs);  // whatever the sound setting
  PlayEffect(FalseAnsClip);
}
void AudioManager::PlayBoxSelectClip() { PlayEffect(BoxSelectClip); }
void AudioManager::PlayLevelCompleteClip() { PlayEffect(LevelCompleteClip); }
void AudioManager::Play2048GameClip() { PlayEffect(Game2048Clip); }
void AudioManager::Play15GameClip() { PlayEffect(Game15Clip); }
