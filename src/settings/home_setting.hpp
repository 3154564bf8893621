// The home settings overlay: music, sound and read-aloud switches and the age option. It re-reads the
// stored values every time it is shown.
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/object.hpp"

class HomeSetting : public nb::Component {
 public:
  nb::Ref<nb::GameObject> MusicOnBtn, MusicOffBtn;
  nb::Ref<nb::GameObject> SoundOnBtn, SoundOffBtn;
  nb::Ref<nb::GameObject> ReadAloudOnBtn, ReadAloudOffBtn;
  nb::Ref<nb::GameObject> IndicatorIcon;
  std::array<nb::Ref<nb::GameObject>, 3> AgeOption;

  void OnEnable() override;
  void CheckAudioStatus();
  // Click first (with the old setting), then toggle: 0 music, 1 sound, 2 read-aloud ("ReadAloud").
  void ChangeAudioStatus(std::int32_t ID);
  void CheckAge();
  void ChangeAge(std::int32_t Index);
};
