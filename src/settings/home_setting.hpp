// The home settings overlay: music, sound and read-aloud switches, the language and the age
// option. It re-reads the stored values every time it is shown.
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class HomeSetting : public nb::Component {
 public:
  nb::Ref<nb::GameObject> MusicOnBtn, MusicOffBtn;
  nb::Ref<nb::GameObject> SoundOnBtn, SoundOffBtn;
  nb::Ref<nb::GameObject> ReadAloudOnBtn, ReadAloudOffBtn;
  nb::Ref<nb::GameObject> IndicatorIcon;
  std::array<nb::Ref<nb::GameObject>, 3> AgeOption;
  nb::Ref<nb::Text> LanguageName;  // the language shown, in its own words

  void OnEnable() override;
  void CheckAudioStatus();
  // Click first (with the old setting), then toggle: 0 music, 1 sound, 2 read-aloud ("ReadAloud").
  void ChangeAudioStatus(std::int32_t ID);
  void CheckAge();
  void ChangeAge(std::int32_t Index);
  // The language button walks: the system's, then English, French, ... Polish, then the
  // system's again; the choice is stored and every screen shows it at once.
  void CheckLanguage();
  void ChangeLanguage();
};
