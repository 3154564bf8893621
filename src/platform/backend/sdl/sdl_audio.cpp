#include "platform/backend/sdl/sdl_audio.hpp"

#include "platform/backend/sdl/quit_signals.hpp"

namespace nb {
using namespace sdl;
namespace {
constexpr int kMixChannels = 8;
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
      if (cancel->load(std::memory_order_relaxed)) break;
      b->made[c.name] = Synthesise(c.recipe, kRate, cancel);
    }
    b->done.store(true, std::memory_order_release);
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

void SdlAudio::StartOpening() {
  if (tried_) return;
  tried_ = true;
  if (!wanted_) {
    ready_ = true;  // never opens: silent from the start
    return;
  }
  const KeepQuitSignalsOnMainThread mask;  // the worker and the mixer's thread it starts
  opener_ = std::thread([this] { OpenOnWorker(); });
}

void SdlAudio::OpenOnWorker() {
  if (!OpenDriver()) {
    openWarnings_.push_back(Str("audio device failed (", SDL_GetError(), "): trying the dummy driver"));
    // A plain hint loses to SDL_AUDIODRIVER in the environment; this one must win. The main
    // thread sets its hints while the backend is made, before any sound, so none is set beside it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDriver()) openWarnings_.push_back(Str("audio unavailable (", SDL_GetError(), "): the game runs silent"));
  }
  openDone_.store(true, std::memory_order_release);
  // Wake a main loop asleep on its event wait, so a waiting tune starts now, not at the next input.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
  SDL_TLSCleanup();  // SDL keeps this thread's error text; only its own threads free it by themselves
}

void SdlAudio::Settle() {
  if (ready_ || !opener_.joinable() || !openDone_.load(std::memory_order_acquire)) return;
  for (const auto& batch : batches_)
    if (!batch->done.load(std::memory_order_acquire)) return;  // the clips come first
  TakeDevice();
}

void SdlAudio::TakeDevice() {
  opener_.join();
  ready_ = true;
  for (const std::string& w : openWarnings_) log_->Warning(w);
  openWarnings_.clear();
  FinishSynth();
  std::map<int, std::string> waiting;
  waiting.swap(waitingLoops_);
  for (const auto& [channel, clip] : waiting) Play(channel, clip, true);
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
  if (!ready_ || !open_) return;
  for (auto& [name, clip] : clips_)
    if (!clip.chunk && !clip.pcm.empty())  // a zero-length chunk would fail to play
      clip.chunk.reset(
          Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()), Uint32(clip.pcm.size() * sizeof(std::int16_t))));
}

bool SdlAudio::Silent() {
  StartOpening();
  if (!ready_) TakeDevice();
  return !open_;
}

SdlAudio::~SdlAudio() {
  cancel_ = true;
  for (auto& batch : batches_) batch->worker.join();
  if (opener_.joinable()) opener_.join();  // an open under way finishes: then it is closed below
  if (open_) Mix_HaltChannel(-1);
  clips_.clear();  // chunks before the device closes
  streams_.clear();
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
  StartOpening();
  Settle();
  if (!ready_) {
    // Still opening: a tune waits for the device, an effect would come too late to mean anything.
    if (loop)
      waitingLoops_[channel] = clip;
    else
      waitingLoops_.erase(channel);  // a new sound on a channel cuts the old one off
    return;
  }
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

bool SdlAudio::PlayStream(int channel, const Samples& pcm) {
  if (!wanted_) return true;
  StartOpening();
  Settle();
  if (!ready_) return false;
  if (!open_ || pcm.empty()) return true;
  if (channel < 0) {
    log_->Warning(Str("audio channel ", channel, " is not a channel: stream not played"));
    return true;
  }
  if (channel >= channels_) channels_ = Mix_AllocateChannels(channel + 1);
  Mix_HaltChannel(channel);  // its chunk goes next: nothing may still read it
  Clip& stream = streams_[channel];
  stream.chunk.reset();
  stream.pcm = pcm;
  stream.chunk.reset(
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stream.pcm.data()), Uint32(stream.pcm.size() * sizeof(std::int16_t))));
  if (!stream.chunk || Mix_PlayChannel(channel, stream.chunk.get(), 0) < 0)
    log_->Warning(Str("could not play speech: ", Mix_GetError()));
  return true;
}

void SdlAudio::Stop(int channel) {
  waitingLoops_.erase(channel);
  Settle();
  if (ready_ && open_ && channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(int channel) const {
  if (!ready_) return waitingLoops_.count(channel) != 0;  // a waiting tune is as good as started
  return open_ && channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0;
}

}  // namespace nb
