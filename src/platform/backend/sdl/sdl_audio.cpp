#include "platform/backend/sdl/sdl_audio.hpp"

#include <signal.h>

namespace nb {
using namespace sdl;
namespace {
constexpr int kMixChannels = 8;

// Threads started while this lives never take SIGINT or SIGTERM, so those signals reach the main
// thread and wake its event wait at once (the window closes without waiting out an idle sleep).
class KeepQuitSignalsOnMainThread {
 public:
  KeepQuitSignalsOnMainThread() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, &saved_);
  }
  ~KeepQuitSignalsOnMainThread() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  KeepQuitSignalsOnMainThread(const KeepQuitSignalsOnMainThread&) = delete;
  KeepQuitSignalsOnMainThread& operator=(const KeepQuitSignalsOnMainThread&) = delete;

 private:
  sigset_t saved_;
};

bool KnownClip(const std::string& name) {
  if (name == kMusicClip) return true;
  for (const EffectRecipe& r : kEffects)
    if (name == r.name) return true;
  return false;
}
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Create(Log& log, bool open) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(log));
  audio->wanted_ = open;
  if (!open) return audio;
  const KeepQuitSignalsOnMainThread mask;  // the worker starts here
  SdlAudio* self = audio.get();
  audio->worker_ = std::thread([self] {
    for (const EffectRecipe& r : kEffects) self->made_[r.name] = SynthEffect(r, kRate);
    self->made_[kMusicClip] = SynthMusic(kMusic, kRate, &self->cancel_);
  });
  return audio;
}

bool SdlAudio::OpenDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  // Our clips are mono 16-bit at kRate; SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 512, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kMixChannels);
  return true;
}

void SdlAudio::EnsureOpen() {
  if (tried_ || !wanted_) return;
  tried_ = true;
  const KeepQuitSignalsOnMainThread mask;  // the mixer's thread starts here
  if (!OpenDriver()) {
    log_->Warning(Str("audio device failed (", SDL_GetError(), "): trying the dummy driver"));
    // A plain hint loses to SDL_AUDIODRIVER in the environment; this one must win.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDriver()) {
      log_->Warning(Str("audio unavailable (", SDL_GetError(), "): the game runs silent"));
      return;
    }
  }
  FinishSynth();
  for (auto& [name, clip] : clips_)
    if (!clip.chunk && !clip.pcm.empty())  // a zero-length chunk would fail to play
      clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                         Uint32(clip.pcm.size() * sizeof(std::int16_t))));
}

void SdlAudio::FinishSynth() {
  if (!worker_.joinable()) return;
  worker_.join();
  for (auto& [name, pcm] : made_) clips_[name].pcm = std::move(pcm);
  made_.clear();
}

bool SdlAudio::Silent() {
  EnsureOpen();
  return !open_;
}

SdlAudio::~SdlAudio() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
  if (open_) Mix_HaltChannel(-1);
  clips_.clear();  // chunks before the device closes
  if (open_) Mix_CloseAudio();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Samples* SdlAudio::ClipSamples(const std::string& clip) {
  FinishSynth();
  auto it = clips_.find(clip);
  return it == clips_.end() ? nullptr : &it->second.pcm;
}

void SdlAudio::Play(int channel, const std::string& clip, bool loop) {
  if (!KnownClip(clip)) {
    log_->Warning(Str("unknown clip '", clip, "': nothing played"));
    return;
  }
  EnsureOpen();
  auto it = clips_.find(clip);
  if (!open_ || it == clips_.end() || !it->second.chunk) return;
  if (channel < 0) {
    log_->Warning(Str("audio channel ", channel, " is not a channel: '", clip, "' not played"));
    return;
  }
  if (channel >= channels_) channels_ = Mix_AllocateChannels(channel + 1);
  // Playing on a busy channel cuts the old clip off: one source, one sound at a time.
  if (Mix_PlayChannel(channel, it->second.chunk.get(), loop ? -1 : 0) < 0)
    log_->Warning(Str("could not play '", clip, "': ", Mix_GetError()));
}

void SdlAudio::Stop(int channel) {
  if (open_ && channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(int channel) const {
  return open_ && channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0;
}

}  // namespace nb
