#include "platform/device/url_opener.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace nb {

UrlOpener::UrlOpener(std::string program, double waitSeconds)
    : program_(std::move(program)), waitSeconds_(waitSeconds) {}

UrlOpener::~UrlOpener() { ReapFinished(); }

#ifdef __EMSCRIPTEN__
LinkResult UrlOpener::Open(const std::string&) { return LinkResult::NoOpener; }
void UrlOpener::ReapFinished() {}
#else

void UrlOpener::ReapFinished() {
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](int pid) {
                                  int status = 0;
                                  return waitpid(pid_t(pid), &status, WNOHANG) != 0;  // done, or not ours
                                }),
                 running_.end());
}

LinkResult UrlOpener::Open(const std::string& url) {
  ReapFinished();
  // argv is the program and the address, nothing else: no shell, no word splitting.
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) != 0) return LinkResult::NoOpener;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds_);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      // 127 is what a spawn that found the file but could not run it reports.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return LinkResult::NoOpener;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? LinkResult::Opened : LinkResult::NotHandled;
    }
    if (done < 0) return LinkResult::Opened;  // reaped elsewhere: it started, which is all we know
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  running_.push_back(int(pid));
  return LinkResult::Opened;
}

#endif

}  // namespace nb
