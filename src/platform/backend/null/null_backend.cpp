#include "platform/backend/null/null_backend.hpp"

#include <algorithm>

namespace nb {

void NullAudio::RegisterClips(std::vector<NamedClip> clips) {
  // Nothing to synthesise without a sound card: the names are what a test can check.
  for (const NamedClip& c : clips)
    if (std::find(registered_.begin(), registered_.end(), c.name) == registered_.end()) registered_.push_back(c.name);
}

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

void RecordingSpeech::Say(std::vector<Utterance> utterances) {
  said_.insert(said_.end(), utterances.begin(), utterances.end());
  current_ = std::move(utterances);
}

void RecordingSpeech::Stop() {
  if (!current_.empty()) ++stops_;
  current_.clear();
}

std::string NullAudio::Playing(int channel) const {
  auto it = channels_.find(channel);
  return it != channels_.end() && it->second.playing ? it->second.clip : std::string();
}

LinkResult NullBackend::OpenURL(const std::string& url) {
  if (!hasOpener) return LinkResult::NoOpener;
  urls.push_back(url);
  for (const std::string& prefix : unhandledPrefixes)
    if (url.rfind(prefix, 0) == 0) return LinkResult::NotHandled;
  return LinkResult::Opened;
}

bool NullBackend::SetClipboardText(const std::string& text) {
  if (!hasClipboard) return false;
  clipboard = text;
  ++clipboardWrites;
  return true;
}

}  // namespace nb
