// An audio source: one channel of the backend's audio device. Set a clip by name, Play from the
// start, Stop. Every Play is recorded in the runtime's sound journal so tests and scripts can ask
// what sounded.
#pragma once
#include <string>

#include "platform/core/object.hpp"

namespace nb {

class AudioSource : public ComponentT<AudioSource> {
 public:
  std::string clip;
  bool loop = false;
  void Play();
  void Stop();
  bool isPlaying() const;
  int Channel() const { return channel_; }
  void Awake() override;
  void OnDestroy() override { Stop(); }

 private:
  int channel_ = -1;
};

}  // namespace nb
