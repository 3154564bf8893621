// Audio in the page: the same recipes the desktop plays, synthesised in C++ and handed to
// WebAudio as buffers, one source per channel. A browser starts its audio only after the first
// touch, click or key (the page resumes it then); a loop asked for before that starts with it.
//
// Synthesis costs the frame that needs it, so registered clips are made on demand: an effect
// takes a millisecond or two, the tune longer, once.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"

namespace nb {

class WebAudio : public AudioDevice {
 public:
  void RegisterClips(std::vector<NamedClip> clips) override;
  void Play(int channel, const std::string& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  // Makes the next clip not yet made; false when every clip is ready (the page calls this while
  // it has nothing else to do, so a first sound rarely waits).
  bool MakeOne();

 private:
  void Make(const std::string& name);
  std::map<std::string, ClipRecipe> pending_;  // registered, not yet handed to the page
  std::set<std::string> ready_;
};

}  // namespace nb
