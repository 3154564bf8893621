// The command line of numbloom: options read into `Options`, every wrong value refused with one
// message on the error stream. Kept apart from main so tests and the fuzzer read it the same way.
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/base/math.hpp"
#include "platform/services/ads.hpp"

namespace cli {

struct Options {
  bool offscreen = false, control = false, firstFrameOnly = false;
  bool verbose = false;        // debug lines of the log on stderr too
  bool kiosk = false;          // a shared machine: the game never quits from its dialog nor leaves for the store
  bool sampleHistory = false;  // an empty history starts with a sample of play (screenshots, trying it out)
  std::string script, shots, prefs, demo;
  std::string language;  // --lang: "" follows the settings, then the system
  std::optional<std::uint32_t> seed;
  nb::AdsMode ads = nb::AdsMode::House;
  nb::Vec2i size{540, 960};
  bool sizeGiven = false;  // --size was on the command line: it wins over the remembered size
  bool fullscreen = false;
  bool fullRedraw = false;  // every frame redrawn and uploaded whole (checks the region redraw)
  std::string frameLog;     // where the interactive loop writes each frame's timing
};

// Returns an exit code when the command line is finished with (help, version, an error); the
// help and version texts go to `out`, diagnostics to `err`.
std::optional<int> Parse(int argc, const char* const* argv, Options& o, std::ostream& out, std::ostream& err);

// Why `path` is not a regular file the game may read (nullopt when it is one, or when it is
// missing and `mayBeMissing`).
std::optional<std::string> NotARegularFile(const std::string& path, bool mayBeMissing);

}  // namespace cli
