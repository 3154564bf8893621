// Read-aloud on the desktop: espeak-ng makes the samples on a worker thread of its own, and they
// play through the game's mixer on a channel kept for speech, so a frame never waits for a voice
// and the game's silence rules (no sound card: the dummy driver) hold for speech too.
//
// Nothing of espeak is loaded before the first Say: the worker starts then and initialises it
// (~20 ms of voice data) before its first utterance. A new Say drops what the worker is making
// and cuts off what is sounding; Stop does the same and says nothing new. Without voice data
// (or a language espeak has no voice for) one warning is logged and that utterance stays silent.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/backend.hpp"
#include "platform/backend/sdl/sdl_audio.hpp"
#include "platform/base/log.hpp"

namespace nb {

class EspeakSpeech final : public SpeechDevice {
 public:
  EspeakSpeech(SdlAudio& audio, Log& log, int channel) : audio_(audio), log_(&log), channel_(channel) {}
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  void Say(std::vector<Utterance> utterances) override;
  void Stop() override;
  bool IsSpeaking() const override;
  // The main thread's turn: logs the worker's warnings and plays what it finished. Never waits;
  // the main loop calls it every turn and Present too (the worker wakes an idle loop).
  void Settle();
  void SetLog(Log& log) { log_ = &log; }
  // Waits until the worker has nothing left to make (tests).
  void WaitIdle();

 private:
  struct Job {
    unsigned generation = 0;
    std::vector<Utterance> utterances;
  };
  struct Library;  // espeak-ng's calls, opened at the first utterance
  void Work();     // the worker's body
  Samples Make(const Job& job);

  SdlAudio& audio_;
  Log* log_;
  const int channel_;

  // Shared with the worker, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<Job> job_;  // the next thing to make
  bool busy_ = false;       // the worker is making something
  bool quit_ = false;
  // Each Say and Stop counts one; older work is dropped. Written under mutex_, read without it by
  // the synthesis callback, which gives up as soon as it moves on.
  std::atomic<unsigned> generation_{0};
  std::optional<Job> finishedJob_;  // the generation of `finished_`
  Samples finished_;
  std::vector<std::string> warnings_;  // logged on the main thread

  // The worker's own (never touched elsewhere while it runs).
  std::shared_ptr<Library> library_;  // shared: its type is complete only in the .cpp
  bool initialised_ = false, unusable_ = false;
  int rate_ = 0;
  std::set<std::string> voicesMissing_;

  // The main thread's own.
  std::optional<Samples> waiting_;  // made, waiting for the sound device to open
  std::thread worker_;
};

}  // namespace nb
