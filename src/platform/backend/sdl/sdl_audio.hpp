// Audio over SDL2_mixer: one mixer channel per audio channel id, clips synthesised from the
// recipes the app registers. Without a sound card it falls back to SDL's dummy driver; if even
// that fails the app runs silent (a warning, never an error).
//
// Nothing of this costs start-up time or a frame: each registered batch is synthesised on a worker
// thread, and the device opens on another worker started by the first sound asked for. A failing
// driver and its dummy fallback take ~110 ms, so until the device is open effects are dropped and
// a looping tune waits, then starts (Settle). A run that never plays never opens a device.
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

  // Waits for the device (opening it if nothing asked yet); true when no device could open.
  bool Silent();
  // Once the opening worker is done: takes the device and starts the tunes that waited for it.
  // Never waits (nor for synthesis still running); the main loop calls it every turn, Present,
  // Play and Stop too.
  void Settle();
  // Plays samples made elsewhere (read-aloud) on a channel of their own, cutting off what that
  // channel played; other channels go on. False while the device is still opening (the caller
  // keeps them and asks again); true once played, or dropped by a device that cannot open.
  bool PlayStream(int channel, const sdl::Samples& pcm);
  const sdl::Samples* ClipSamples(const std::string& clip);  // nullptr for unknown names
  void SetLog(Log& log) { log_ = &log; }

 private:
  struct Clip {
    sdl::Samples pcm;  // owned here: the chunk only points into it
    sdl::ChunkPtr chunk;
  };
  explicit SdlAudio(Log& log) : log_(&log) {}
  bool OpenDriver();
  void StartOpening();  // first sound: a worker opens the device (falling back to dummy)
  void OpenOnWorker();  // the worker's body: touches only the fields marked as its own
  void TakeDevice();    // after the worker's join: its warnings, the chunks, the waiting tunes
  void FinishSynth();   // wait for the workers, take their clips, make chunks if the device is open
  // One registration: synthesised by its own worker, read only after the join.
  struct Batch {
    std::vector<NamedClip> recipes;
    std::map<std::string, sdl::Samples> made;
    std::thread worker;
    std::atomic<bool> done{false};  // set by the worker last: a join then never waits
  };

  Log* log_;
  bool wanted_ = true;  // false: never open a device
  bool tried_ = false;  // the device was asked for once, successfully or not
  bool ready_ = false;  // the open's outcome is known here: the fields below may be read
  // Written by the opening worker only, read by the main thread only after joining it.
  bool subsystem_ = false;
  bool open_ = false;
  int channels_ = 0;
  std::vector<std::string> openWarnings_;  // the log is the main thread's: logged after the join
  std::thread opener_;
  std::atomic<bool> openDone_{false};
  // Tunes asked for while the device opens, by channel; an effect then is dropped.
  std::map<int, std::string> waitingLoops_;
  std::map<std::string, Clip> clips_;
  std::map<int, Clip> streams_;  // by channel: what PlayStream plays there
  std::set<std::string> known_;  // every registered name (the main thread's view)
  // Synthesis takes tens of milliseconds: workers do it while the first frames draw.
  std::vector<std::unique_ptr<Batch>> batches_;
  std::atomic<bool> cancel_{false};  // set on destruction: stop synthesising
};

}  // namespace nb
