// The only code that starts or stops sound. Two sources: the looping background tune (home
// screen only) and one effect source, so a new effect cuts the previous one off.
#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"

class AudioManager : public nb::Component {
 public:
  static inline nb::Ref<AudioManager> Instance;

  nb::Ref<nb::AudioSource> Music_Source;  // loops the background tune
  nb::Ref<nb::AudioSource> Click_Source;  // every effect, one at a time
  std::string UIClickClip = "click";
  std::string TrueAnsClip = "true";
  std::string FalseAnsClip = "false";
  std::string LevelCompleteClip = "levelcomplete";
  std::string BoxSelectClip = "boxselect";
  std::string Game2048Clip = "2048move";
  std::string Game15Clip = "15move";

  static constexpr int kVibrationMs = 100;  // the short "peek" on a wrong answer

  // Registers at creation (a second manager removes its object); both apply the stored settings.
  void Awake() override;

  void CheckAudioSetting();
  void MusicOnoff();
  void SoundOnoff();
  void StartStopMusicAtOtherScreen(std::int32_t ID);  // 0 stops; else plays when "Music" is 1

  void PlayClickClip();
  void PlayTrueClip();
  void PlayFalseClip();  // vibrates even with sound off
  void PlayBoxSelectClip();
  void PlayLevelCompleteClip();
  void Play2048GameClip();
  void Play15GameClip();

 private:
  void PlayEffect(const std::string& clip);
  void StartMusic();
  void StopMusic();
};
