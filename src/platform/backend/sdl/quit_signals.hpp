// Threads started while a KeepQuitSignalsOnMainThread lives never take SIGINT or SIGTERM, so
// those signals reach the main thread and wake its event wait at once (the window closes
// without waiting out an idle sleep). Every worker of this backend starts under one.
#pragma once
#include <signal.h>

namespace nb::sdl {

class KeepQuitSignalsOnMainThread {
 public:
  KeepQuitSignalsOnMainThread() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, &saved_);
  }
  ~KeepQuitSignalsOnMainThread() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  KeepQuitSignalsOnMainThread(const KeepQuitSignalsOnMainThread&) = delete;
  KeepQuitSignalsOnMainThread& operator=(const KeepQuitSignalsOnMainThread&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace nb::sdl
