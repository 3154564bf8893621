#include "platform/device/background_writer.hpp"

#include <exception>
#include <system_error>
#include <utility>

#include "platform/device/atomic_file.hpp"

namespace nb {

// A web build without threads has no second thread: the write happens in the caller.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::WriteOne(const std::string& path, const MakeText& make) {
  Outcome o;
  try {
    o.ok = WriteFileAtomically(path, make(), o.why);
  } catch (const std::exception& e) {  // out of memory while making the text
    o = {false, e.what()};
  }
  std::lock_guard lock(mutex_);
  last_ = o;
  outcome_ = std::move(o);
}

void BackgroundWriter::Post(std::string path, MakeText make) {
  if (kThreads && !thread_.joinable()) {
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: write here rather than lose the settings.
    }
  }
  if (!thread_.joinable()) {
    WriteOne(path, make);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    pending_.emplace(std::move(path), std::move(make));
  }
  wake_.notify_one();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) break;  // stopping with nothing left to write
    auto job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    WriteOne(job.first, job.second);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

bool BackgroundWriter::Wait(std::string& whyNot) {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
  whyNot = last_.why;
  return last_.ok;
}

std::optional<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcome() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

}  // namespace nb
