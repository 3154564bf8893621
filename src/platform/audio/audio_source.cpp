#include "platform/audio/audio_source.hpp"

#include "platform/core/runtime.hpp"

namespace nb {

void AudioSource::Awake() { channel_ = runtime().AllocateAudioChannel(); }

void AudioSource::Play() {
  if (clip.empty()) return;  // nothing to play, like a source without a clip
  Runtime& rt = runtime();
  rt.backend().Audio().Play(channel_, clip, loop);
  rt.soundJournal.push_back({channel_, gameObject().name, clip});
  if (rt.soundJournal.size() > 10000) rt.soundJournal.erase(rt.soundJournal.begin(), rt.soundJournal.begin() + 5000);
}

void AudioSource::Stop() {
  if (channel_ >= 0) runtime().backend().Audio().Stop(channel_);
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && runtime().backend().Audio().IsPlaying(channel_); }

}  // namespace nb
