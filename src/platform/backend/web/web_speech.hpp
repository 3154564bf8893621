// Read-aloud in a browser: the page's speechSynthesis, each utterance with its `lang`, so the
// browser picks a voice of that language. A new Say cancels what is being said first; Stop
// cancels it. A browser without speech synthesis logs one warning and stays silent.
#pragma once
#include "platform/backend/backend.hpp"
#include "platform/base/log.hpp"

namespace nb {

class WebSpeech final : public SpeechDevice {
 public:
  explicit WebSpeech(Log& log) : log_(&log) {}
  void Say(std::vector<Utterance> utterances) override;
  void Stop() override;
  bool IsSpeaking() const override;
  void SetLog(Log& log) { log_ = &log; }

 private:
  Log* log_;
  bool warned_ = false;
};

}  // namespace nb
