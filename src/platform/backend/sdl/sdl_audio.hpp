// Audio over SDL2_mixer: one mixer channel per audio channel id, clips synthesised at start-up
// from sound_recipes.hpp. Without a sound card it falls back to SDL's dummy driver; if even
// that fails the game runs silent (a warning, never an error).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/backend.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/backend/sdl/synth.hpp"
#include "platform/core/log.hpp"

namespace nb {

class SdlAudio : public AudioDevice {
 public:
  static constexpr int kRate = 22050;  // plenty for chimes and taps, half the start-up work

  // Never null: a device that could not open (or open = false) plays nothing, with a warning.
  static std::unique_ptr<SdlAudio> Create(Log& log, bool open = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(int channel, const std::string& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;

  bool Silent() const { return !open_; }
  const sdl::Samples* ClipSamples(const std::string& clip);  // nullptr for unknown names
  void SetLog(Log& log) { log_ = &log; }

 private:
  struct Clip {
    sdl::Samples pcm;      // owned here: the chunk only points into it
    sdl::ChunkPtr chunk;
  };
  explicit SdlAudio(Log& log) : log_(&log) {}
  bool Open();
  void AddClip(const std::string& name, sdl::Samples pcm);
  void FinishMusic();

  Log* log_;
  bool subsystem_ = false;
  bool open_ = false;
  int channels_ = 0;
  std::map<std::string, Clip> clips_;
  // The tune takes tens of milliseconds to synthesise: it is made on a worker while the first
  // frames draw, and joined when it is first asked for (the home screen, seconds later).
  std::thread musicWorker_;
  sdl::Samples musicPcm_;  // written by the worker only until it is joined
};

}  // namespace nb
