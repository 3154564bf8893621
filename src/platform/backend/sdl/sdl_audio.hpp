// Audio over SDL2_mixer: one mixer channel per audio channel id, clips synthesised from the
// recipes the app registers. Without a sound card it falls back to SDL's dummy driver; if even
// that fails the app runs silent (a warning, never an error).
//
// Nothing of this costs start-up time: each registered batch is synthesised on a worker thread,
// and the device opens when the first sound is asked for (after the splash, in a game).
// A run that never plays (a start-up benchmark, a script without sound) never opens it.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/backend/sdl/sdl_handles.hpp"
#include "platform/backend/synth.hpp"
#include "platform/base/log.hpp"

namespace nb {
namespace sdl {
using Samples = nb::Samples;
}  // namespace sdl

class SdlAudio : public AudioDevice {
 public:
  static constexpr int kRate = kClipRate;

  // Never null. With open = false the device is never opened: every sound is silent.
  static std::unique_ptr<SdlAudio> Create(Log& log, bool open = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void RegisterClips(std::vector<NamedClip> clips) override;
  void Play(int channel, const std::string& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;

  bool Silent();  // opens the device if nothing did yet; true when no device could open
  const sdl::Samples* ClipSamples(const std::string& clip);  // nullptr for unknown names
  void SetLog(Log& log) { log_ = &log; }

 private:
  struct Clip {
    sdl::Samples pcm;  // owned here: the chunk only points into it
    sdl::ChunkPtr chunk;
  };
  explicit SdlAudio(Log& log) : log_(&log) {}
  bool OpenDriver();
  void EnsureOpen();   // first sound: open the device (falling back to dummy), load the clips
  void FinishSynth();  // wait for the workers, take their clips, make chunks if the device is open
  // One registration: synthesised by its own worker, read only after the join.
  struct Batch {
    std::vector<NamedClip> recipes;
    std::map<std::string, sdl::Samples> made;
    std::thread worker;
  };

  Log* log_;
  bool wanted_ = true;  // false: never open a device
  bool tried_ = false;  // the device was asked for once, successfully or not
  bool subsystem_ = false;
  bool open_ = false;
  int channels_ = 0;
  std::map<std::string, Clip> clips_;
  std::set<std::string> known_;  // every registered name (the main thread's view)
  // Synthesis takes tens of milliseconds: workers do it while the first frames draw.
  std::vector<std::unique_ptr<Batch>> batches_;
  std::atomic<bool> cancel_{false};  // set on destruction: stop synthesising
};

}  // namespace nb
