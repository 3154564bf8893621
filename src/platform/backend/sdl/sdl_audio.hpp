// Audio on SDL's own audio device: the game's clips are mono 16-bit samples it synthesises
// itself, so one callback adds up the channels that sound (one voice per audio channel id, as
// many as asked for) and SDL converts the sum for the device. Without a sound card it falls back
// to SDL's dummy driver; if even that fails the app runs silent (a warning, never an error).
//
// Nothing of this costs start-up time or a frame: each registered batch is synthesised on a worker
// thread once the first sound is asked for, and the device opens on another worker started then. A failing
// driver and its dummy fallback take ~110 ms, so until the first open is done effects are dropped
// and a looping tune waits, then starts (Settle). A run that never plays never opens a device.
//
// Nothing wakes while nothing sounds: SDL's audio thread mixes even a paused device, so after a
// second of silence the callback wakes the main loop and Settle closes the device. The next sound
// opens it again on a worker (the driver is known by then: a few milliseconds) and waits for it,
// effects included.
#pragma once
#include <atomic>
#include <cstdint>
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
  static constexpr int kBufferSamples = 512;               // ~23 ms at the clip rate
  static constexpr int kSilentSamplesBeforeClose = kRate;  // a second of nothing sounding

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
  // Once an opening worker is done: takes the device and starts the sounds that waited for it;
  // once the device has mixed silence for a second: closes it. Never waits (nor for synthesis
  // still running); the main loop calls it every turn, Present, Play and Stop too.
  void Settle();
  // Whether a device is open now (its thread running); false before the first sound, while
  // (re)opening, after the idle close and in a silent run.
  bool DeviceOpen() const { return device_ != 0; }
  // Plays samples made elsewhere (read-aloud) on a channel of their own, cutting off what that
  // channel played; other channels go on. False while the device is still opening (the caller
  // keeps them and asks again); true once played, or dropped by a device that cannot open.
  bool PlayStream(int channel, const sdl::Samples& pcm);
  const sdl::Samples* ClipSamples(const std::string& clip);  // nullptr for unknown names
  void SetLog(Log& log) { log_ = &log; }

 private:
  struct Clip {
    sdl::Samples pcm;  // voices point into it while they sound
  };
  // One channel as the callback reads it; changed by the main thread under the device's lock.
  struct Voice {
    const std::int16_t* pcm = nullptr;  // null: the channel is quiet
    std::size_t length = 0, at = 0;
    bool loop = false;
  };
  struct Waiting {
    std::string clip;
    bool loop = false;
  };
  explicit SdlAudio(Log& log) : log_(&log) {}
  static void MixInto(void* self, Uint8* stream, int bytes);  // the audio thread's callback
  SDL_AudioDeviceID OpenDevice();
  bool OpenDriver();
  void StartOpening();    // first sound: a worker opens the device (falling back to dummy)
  void OpenOnWorker();    // the worker's body: touches only the fields marked as its own
  void StartReopening();  // after an idle close: a worker opens the known driver again
  void TakeDevice();      // after the worker's join: its warnings, the chunks, the waiting sounds
  void CloseIfSilent();
  void StartSynth();   // a worker for each batch not being made yet
  void FinishSynth();  // wait for the workers, take their clips
  void StartVoice(int channel, const Clip& clip, bool loop);
  // One registration: synthesised by its own worker, read only after the join.
  struct Batch {
    std::vector<NamedClip> recipes;
    std::map<std::string, sdl::Samples> made;
    std::thread worker;
    std::atomic<bool> done{false};  // set by the worker last: a join then never waits
  };

  Log* log_;
  bool wanted_ = true;      // false: never open a device
  bool tried_ = false;      // the device was asked for once, successfully or not
  bool ready_ = false;      // the first open's outcome is known here: the fields below may be read
  bool reopening_ = false;  // a worker opens the device again after an idle close
  // Written by the opening worker only, read by the main thread only after joining it.
  bool subsystem_ = false;
  bool open_ = false;                      // a driver works: the game is not silent
  SDL_AudioDeviceID opened_ = 0;           // the device the worker opened, until TakeDevice takes it
  SDL_AudioDeviceID device_ = 0;           // the main thread's: the open device, 0 when none
  std::vector<std::string> openWarnings_;  // the log is the main thread's: logged after the join
  std::thread opener_;
  std::atomic<bool> openDone_{false};
  // Sounds asked for while the device opens, by channel: on the first open only tunes wait (an
  // effect would come too late to mean anything); on a reopen effects wait too.
  std::map<int, Waiting> waiting_;
  std::vector<Voice> voices_;       // the callback's: resized and written under the device's lock
  int silentSamples_ = 0;           // the callback's count of samples mixed with every voice quiet
  std::atomic<bool> quiet_{false};  // set by the callback after a second of silence
  std::map<std::string, Clip> clips_;
  std::map<int, Clip> streams_;  // by channel: what PlayStream plays there
  std::set<std::string> known_;  // every registered name (the main thread's view)
  // Synthesis takes tens of milliseconds: workers do it once sounds are first wanted.
  std::vector<std::unique_ptr<Batch>> batches_;
  std::atomic<bool> cancel_{false};  // set on destruction: stop synthesising
};

}  // namespace nb
