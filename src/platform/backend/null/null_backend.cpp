#include "platform/backend/null/null_backend.hpp"

namespace nb {

void NullAudio::Play(int channel, const std::string& clip, bool loop) {
  // Like a real device, a channel plays only when it has a clip.
  auto& ch = channels_[channel];
  ch.clip = clip;
  ch.loop = loop;
  ch.playing = !clip.empty();
}

void NullAudio::Stop(int channel) { channels_[channel].playing = false; }

bool NullAudio::IsPlaying(int channel) const {
  auto it = channels_.find(channel);
  // Without a clock of its own, a one-shot clip counts as finished once started; loops play on.
  return it != channels_.end() && it->second.playing && it->second.loop;
}

std::string NullAudio::Playing(int channel) const {
  auto it = channels_.find(channel);
  return it != channels_.end() && it->second.playing ? it->second.clip : std::string();
}

}  // namespace nb
