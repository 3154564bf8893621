/*
 * Forwards playback to the backend's audio device on the one channel Awake obtains, so Awake has
 * to come before Play.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/runtime/runtime.hpp"

namespace nb {

void AudioSource::Awake() { channel_ = runtime().AllocateAudioChannel(); }

void AudioSource::Play() {
  if (clip.empty()) return;  // nothing to play, like a source without a clip
  Runtime& rt = runtime();
  rt.backend().Audio().Play(channel_, clip, loop);
  rt.RecordSound(channel_, gameObject().name, clip);
}

void AudioSource::Stop() {
  // The channel is -1 until Awake, and then there is nothing to silence.
  if (channel_ >= 0) runtime().backend().Audio().Stop(channel_);
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && runtime().backend().Audio().IsPlaying(channel_); }

}  // namespace nb
