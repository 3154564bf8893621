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
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Create(Log& log, bool open) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(log));
  audio->wanted_ = open;
  return audio;
}

void SdlAudio::RegisterClips(std::vector<NamedClip> clips) {
  for (const NamedClip& c : clips) known_.insert(c.name);
  if (!wanted_ || clips.empty()) return;  // a silent device never plays: nothing to make
  auto batch = std::make_unique<Batch>();
  batch->recipes = std::move(clips);
  Batch* b = batch.get();
  const std::atomic<bool>* cancel = &cancel_;
  const KeepQuitSignalsOnMainThread mask;  // the worker starts here
  batch->worker = std::thread([b, cancel] {
    for (const NamedClip& c : b->recipes) {
      if (cancel->load(std::memory_order_relaxed)) return;
      b->made[c.name] = Synthesise(c.recipe, kRate, cancel);
    }
  });
  batches_.push_back(std::move(batch));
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
}

void SdlAudio::FinishSynth() {
  if (!batches_.empty()) {
    for (auto& batch : batches_) {
      batch->worker.join();
      for (auto& [name, pcm] : batch->made) {
        Clip& clip = clips_[name];
        if (clip.chunk) {
          Mix_HaltChannel(-1);  // a replaced clip may be sounding: its samples go away
          clip.chunk.reset();
        }
        clip.pcm = std::move(pcm);
      }
    }
    batches_.clear();
  }
  if (!open_) return;
  for (auto& [name, clip] : clips_)
    if (!clip.chunk && !clip.pcm.empty())  // a zero-length chunk would fail to play
      clip.chunk.reset(
          Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()), Uint32(clip.pcm.size() * sizeof(std::int16_t))));
}

bool SdlAudio::Silent() {
  EnsureOpen();
  return !open_;
}

SdlAudio::~SdlAudio() {
  cancel_ = true;
  for (auto& batch : batches_) batch->worker.join();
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
  if (known_.count(clip) == 0) {
    log_->Warning(Str("unknown clip '", clip, "': nothing played"));
    return;
  }
  EnsureOpen();
  FinishSynth();  // clips registered after the device opened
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
