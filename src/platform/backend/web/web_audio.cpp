/*
 * Synthesises registered recipes on demand and passes the samples to the page, which then plays
 * them by clip name. Play makes a clip that is still pending before starting it, and MakeOne does
 * that work ahead of time.
 */
#include "platform/backend/web/web_audio.hpp"

#include "platform/backend/synth.hpp"
#include "platform/backend/web/js_calls.hpp"

namespace nb {

void WebAudio::RegisterClips(std::vector<NamedClip> clips) {
  for (NamedClip& c : clips) {
    // A name registered again must lose its ready mark, so its new recipe counts as not yet made.
    ready_.erase(c.name);
    pending_[c.name] = std::move(c.recipe);
  }
}

void WebAudio::Make(const std::string& name) {
  auto it = pending_.find(name);
  if (it == pending_.end()) return;
  const Samples pcm = Synthesise(it->second, kClipRate);
  nbw_clip(name.c_str(), pcm.data(), int(pcm.size()), kClipRate);
  pending_.erase(it);
  ready_.insert(name);
}

bool WebAudio::MakeOne() {
  if (pending_.empty()) return false;
  Make(pending_.begin()->first);
  return true;
}

void WebAudio::Play(int channel, const std::string& clip, bool loop) {
  Make(clip);
  if (!ready_.count(clip)) return;  // a name nobody registered plays nothing
  nbw_play(channel, clip.c_str(), loop ? 1 : 0);
}

void WebAudio::Stop(int channel) { nbw_stop(channel); }

bool WebAudio::IsPlaying(int channel) const { return nbw_is_playing(channel) != 0; }

}  // namespace nb
