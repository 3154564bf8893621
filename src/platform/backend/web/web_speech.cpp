/*
 * Passes utterances to the page one by one, the first replacing current speech and the rest queued
 * after it.
 */
#include "platform/backend/web/web_speech.hpp"

#include "platform/backend/web/js_calls.hpp"

namespace nb {

void WebSpeech::Say(std::vector<Utterance> utterances) {
  for (size_t i = 0; i < utterances.size(); ++i)
    if (!nbw_speak(utterances[i].text.c_str(), utterances[i].language.c_str(), i == 0 ? 1 : 0)) {
      // The flag silences repeats, yet a later Say still tries the page again.
      if (!warned_) log_->Warning("read-aloud unavailable: this browser has no speech synthesis");
      warned_ = true;
      return;
    }
}

void WebSpeech::Stop() { nbw_stop_speech(); }

bool WebSpeech::IsSpeaking() const { return nbw_is_speaking() != 0; }

}  // namespace nb
