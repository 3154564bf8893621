// The desktop's address opener: the system's opener program (xdg-open) started directly with the
// address as its one argument, never through a shell, so no character of an address is ever
// read as a command. SDL_OpenURL would do the same start but reports success before the opener
// has looked at the address, and a store scheme no desktop program handles needs a web fallback.
//
// Open waits a short while for the opener's verdict: an exit of 0 is Opened, any other exit is
// NotHandled, a program that cannot be started is NoOpener. An opener still running when the
// wait ends has handed the address to a program in the foreground: that counts as Opened, and
// the child is reaped by a later Open or when the opener goes.
#pragma once
#include <string>
#include <vector>

#include "platform/backend/backend.hpp"

namespace nb {

class UrlOpener {
 public:
  explicit UrlOpener(std::string program = "xdg-open", double waitSeconds = 1.5);
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  LinkResult Open(const std::string& url);
  int StillRunning() const { return int(running_.size()); }

 private:
  void ReapFinished();
  std::string program_;                  // found on PATH unless it holds a '/'
  [[maybe_unused]] double waitSeconds_;  // unread on the web, where no opener program runs
  std::vector<int> running_;             // openers that outlived their wait
};

}  // namespace nb
