// Writes one file on a thread of its own, newest contents wins: a caller hands over a job that
// makes the text and returns at once, so a frame never waits on the disk. A job not yet started
// is replaced by a newer one (writes coalesce); every write goes through WriteFileAtomically.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace nb {

class BackgroundWriter {
 public:
  using MakeText = std::function<std::string()>;  // runs on the writer thread

  BackgroundWriter() = default;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter();  // the last job handed over is still written

  void Post(std::string path, MakeText make);
  // Waits until every job handed over is on the disk; false (and why) when the last write failed.
  bool Wait(std::string& whyNot);

  struct Outcome {
    bool ok = true;
    std::string why;
  };
  // The outcome of the newest write finished since the last call, if any.
  std::optional<Outcome> TakeOutcome();

 private:
  void Run();
  void WriteOne(const std::string& path, const MakeText& make);
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::pair<std::string, MakeText>> pending_;
  bool busy_ = false, stopping_ = false;
  std::optional<Outcome> outcome_;
  Outcome last_;
  std::thread thread_;  // started with the first job
};

}  // namespace nb
