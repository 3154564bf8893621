#include "platform/backend/sdl/sdl_audio.hpp"

#include "platform/backend/sdl/quit_signals.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace nb {
using namespace sdl;
namespace {

// Holds the device's mixing lock: the callback never runs while a voice is being changed.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Wakes a main loop asleep on its event wait (SDL_PushEvent may be called from any thread).
void WakeMainLoop() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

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
  batches_.push_back(std::move(batch));
  if (tried_) StartSynth();  // sounds were asked for already: these may be next
}

// Clips are made once a sound is first asked for (or their samples are), not at registration:
// a run that never sounds (music off, nothing tapped yet) neither spends the time nor keeps the
// megabytes of samples.
void SdlAudio::StartSynth() {
  const std::atomic<bool>* cancel = &cancel_;
  for (auto& batch : batches_) {
    if (batch->worker.joinable() || batch->done.load(std::memory_order_acquire)) continue;
    Batch* b = batch.get();
    const KeepQuitSignalsOnMainThread mask;  // the worker starts here
    batch->worker = std::thread([b, cancel] {
      for (const NamedClip& c : b->recipes) {
        if (cancel->load(std::memory_order_relaxed)) break;
        b->made[c.name] = Synthesise(c.recipe, kRate, cancel);
      }
      b->done.store(true, std::memory_order_release);
    });
  }
}

// The sum of the sounding voices, saturated to 16 bits; SDL converts it for the device.
void SdlAudio::MixInto(void* self, Uint8* stream, int bytes) {
  auto& a = *static_cast<SdlAudio*>(self);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int total = bytes / int(sizeof(std::int16_t));
  bool sounded = false;
  for (int from = 0; from < total; from += kBufferSamples) {
    const int n = std::min(kBufferSamples, total - from);
    // One voice sounding (the music alone, nearly always): its samples go out as they are.
    Voice* only = nullptr;
    int sounding = 0;
    for (Voice& v : a.voices_)
      if (v.pcm) ++sounding, only = &v;
    if (sounding == 1) {
      for (int i = 0; i < n && only->pcm; ++i) {
        out[from + i] = only->pcm[only->at];
        if (++only->at == only->length) {
          only->at = 0;
          if (!only->loop) only->pcm = nullptr;
        }
        if (!only->pcm) std::fill(out + from + i + 1, out + from + n, std::int16_t(0));
      }
      sounded = sounded || only->pcm != nullptr;
      continue;
    }
    std::int32_t sum[kBufferSamples] = {};
    for (Voice& v : a.voices_) {
      for (int i = 0; i < n && v.pcm; ++i) {
        sum[i] += v.pcm[v.at];
        if (++v.at == v.length) {
          v.at = 0;
          if (!v.loop) v.pcm = nullptr;
        }
      }
      sounded = sounded || v.pcm != nullptr;
    }
    for (int i = 0; i < n; ++i) out[from + i] = std::int16_t(std::clamp(sum[i], -32768, 32767));
  }
  if (sounded) {
    a.silentSamples_ = 0;
    return;
  }
  a.silentSamples_ = std::min(a.silentSamples_ + total, kSilentSamplesBeforeClose);
  if (a.silentSamples_ >= kSilentSamplesBeforeClose && !a.quiet_.exchange(true)) WakeMainLoop();
}

SDL_AudioDeviceID SdlAudio::OpenDevice() {
  // Our clips are mono 16-bit at kRate; SDL converts to whatever the device wants. It opens paused.
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlAudio::MixInto;
  want.userdata = this;
  return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

bool SdlAudio::OpenDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  opened_ = OpenDevice();
  if (opened_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  open_ = true;
  return true;
}

void SdlAudio::StartOpening() {
  if (tried_) return;
  tried_ = true;
  StartSynth();
  if (!wanted_) {
    ready_ = true;  // never opens: silent from the start
    return;
  }
  const KeepQuitSignalsOnMainThread mask;  // the worker and the audio thread it starts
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
  WakeMainLoop();    // so a waiting tune starts now, not at the next input
  SDL_TLSCleanup();  // SDL keeps this thread's error text; only its own threads free it by themselves
}

void SdlAudio::StartReopening() {
  if (reopening_) return;
  reopening_ = true;
  openDone_.store(false, std::memory_order_relaxed);
  const KeepQuitSignalsOnMainThread mask;
  opener_ = std::thread([this] {
    opened_ = OpenDevice();
    if (opened_ == 0) openWarnings_.push_back(Str("audio device lost (", SDL_GetError(), "): the game runs silent"));
    openDone_.store(true, std::memory_order_release);
    WakeMainLoop();
    SDL_TLSCleanup();
  });
}

void SdlAudio::Settle() {
  if (opener_.joinable() && openDone_.load(std::memory_order_acquire)) {
    bool synthesised = true;
    for (const auto& batch : batches_) synthesised = synthesised && batch->done.load(std::memory_order_acquire);
    if (synthesised) TakeDevice();  // the clips come first
  }
  CloseIfSilent();
}

void SdlAudio::TakeDevice() {
  opener_.join();
  ready_ = true;
  if (reopening_ && opened_ == 0) open_ = false;  // a device that went away: silent from here
  reopening_ = false;
  device_ = std::exchange(opened_, 0);
  for (const std::string& w : openWarnings_) log_->Warning(w);
  openWarnings_.clear();
  FinishSynth();
  if (device_) SDL_PauseAudioDevice(device_, 0);
  std::map<int, Waiting> waiting;
  waiting.swap(waiting_);
  for (const auto& [channel, sound] : waiting) Play(channel, sound.clip, sound.loop);
}

// SDL's audio thread keeps mixing a paused device: only a closed one lets the process sleep.
void SdlAudio::CloseIfSilent() {
  if (!device_ || !quiet_.load(std::memory_order_acquire)) return;
  bool sounding = false;
  {
    const DeviceLock lock(device_);
    for (const Voice& v : voices_) sounding = sounding || v.pcm != nullptr;
    if (sounding) silentSamples_ = 0;
    quiet_.store(false, std::memory_order_relaxed);
  }
  if (sounding || !waiting_.empty()) return;
  SDL_CloseAudioDevice(device_);  // joins the audio thread
  device_ = 0;
  silentSamples_ = 0;
}

void SdlAudio::FinishSynth() {
  if (batches_.empty()) return;
  StartSynth();
  for (auto& batch : batches_) {
    batch->worker.join();
    for (auto& [name, pcm] : batch->made) {
      Clip& clip = clips_[name];
      if (!clip.pcm.empty()) {
        const DeviceLock lock(device_);  // a replaced clip may be sounding: its samples go away
        for (Voice& v : voices_) v.pcm = nullptr;
      }
      clip.pcm = std::move(pcm);
    }
  }
  batches_.clear();
}

bool SdlAudio::Silent() {
  StartOpening();
  if (!ready_) TakeDevice();
  return !open_;
}

SdlAudio::~SdlAudio() {
  cancel_ = true;
  for (auto& batch : batches_)
    if (batch->worker.joinable()) batch->worker.join();
  if (opener_.joinable()) opener_.join();  // an open under way finishes: then it is closed below
  if (opened_) SDL_CloseAudioDevice(opened_);
  if (device_) SDL_CloseAudioDevice(device_);  // before the samples its voices point into go
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Samples* SdlAudio::ClipSamples(const std::string& clip) {
  FinishSynth();
  auto it = clips_.find(clip);
  return it == clips_.end() ? nullptr : &it->second.pcm;
}

void SdlAudio::StartVoice(int channel, const Clip& clip, bool loop) {
  const DeviceLock lock(device_);
  if (std::size_t(channel) >= voices_.size()) voices_.resize(std::size_t(channel) + 1);
  voices_[std::size_t(channel)] = Voice{clip.pcm.data(), clip.pcm.size(), 0, loop};
  silentSamples_ = 0;
  quiet_.store(false, std::memory_order_relaxed);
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
      waiting_[channel] = {clip, true};
    else
      waiting_.erase(channel);  // a new sound on a channel cuts the old one off
    return;
  }
  FinishSynth();  // clips registered after the device opened
  auto it = clips_.find(clip);
  if (!open_ || it == clips_.end() || it->second.pcm.empty()) return;  // an empty clip has nothing to sound
  if (channel < 0) {
    log_->Warning(Str("audio channel ", channel, " is not a channel: '", clip, "' not played"));
    return;
  }
  if (!device_) {
    // Closed while nothing sounded: the known driver opens again in milliseconds, so even an
    // effect waits for it.
    waiting_[channel] = {clip, loop};
    StartReopening();
    return;
  }
  // Playing on a busy channel cuts the old clip off: one source, one sound at a time.
  StartVoice(channel, it->second, loop);
}

void SdlAudio::Stop(int channel) {
  waiting_.erase(channel);
  Settle();
  if (device_ && channel >= 0 && std::size_t(channel) < voices_.size()) {
    const DeviceLock lock(device_);
    voices_[std::size_t(channel)].pcm = nullptr;
  }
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
  if (!device_) {
    StartReopening();  // closed while nothing sounded: the caller asks again once it is back
    return false;
  }
  {
    const DeviceLock lock(device_);  // the old stream goes next: nothing may still read it
    if (std::size_t(channel) < voices_.size()) voices_[std::size_t(channel)].pcm = nullptr;
  }
  Clip& stream = streams_[channel];
  stream.pcm = pcm;
  StartVoice(channel, stream, false);
  return true;
}

bool SdlAudio::IsPlaying(int channel) const {
  if (waiting_.count(channel) != 0) return true;  // a waiting sound is as good as started
  if (!device_ || channel < 0 || std::size_t(channel) >= voices_.size()) return false;
  const DeviceLock lock(device_);
  return voices_[std::size_t(channel)].pcm != nullptr;
}

}  // namespace nb
