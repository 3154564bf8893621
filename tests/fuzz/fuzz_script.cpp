// The command language of --script and --control: the input is the lines a controller sends,
// answered by a session over the real game on the null backend (settings in memory only). Every
// input line up to "quit" gets exactly one reply line, "ok ..." or "error ...", and nothing else.
//
// The language lets one line run an hour of game time; so that each input stays quick, inputs
// asking for more than kGameSecondsPerInput in all are skipped (the game's limits stay as they are).
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.hpp"
#include "app/game_queries.hpp"
#include "automation/script.hpp"
#include "platform/backend/null/null_backend.hpp"

namespace {

constexpr double kGameSecondsPerInput = 10;

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz_script: %s\n", what.c_str());
  std::abort();
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::string w;
  for (char c : line) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) out.push_back(w);
  return out;
}

// Seconds of game time a line may run, read generously (any number strtod takes, within the
// command's own limit, counts), so the budget never underestimates.
double GameSeconds(const std::vector<std::string>& w) {
  if (w.empty()) return 0;
  auto number = [](const std::string& s) {
    const double v = std::strtod(s.c_str(), nullptr);
    return std::isfinite(v) && v > 0 ? v : 0.0;
  };
  if (w[0] == "wait" && w.size() == 2 && number(w[1]) <= automation::kMaxWait) return number(w[1]);
  if (w[0] == "frames" && w.size() == 2 && number(w[1]) <= double(automation::kMaxFrames)) return number(w[1]) / 60;
  if (w[0] == "drag" && w.size() == 5 && number(w[4]) <= 60) return number(w[4]);
  if (w[0] == "swipe") return 0.25;
  return 0.05;  // a tap, a key, the back key: two frames
}

// The input split as the session reads it: at '\n', a last line without one counts too.
std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += char(data[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool IsReply(const std::string& line) {
  if (line.find('\r') != std::string::npos) return false;
  return line == "ok" || line == "error" || line.rfind("ok ", 0) == 0 || line.rfind("error ", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = Lines(data, size);
  std::size_t expected = 0;
  double seconds = 0;
  for (const std::string& line : lines) {
    ++expected;
    if (line.size() > automation::kMaxLine) continue;  // refused unread
    const auto w = Words(line);
    seconds += GameSeconds(w);
    if (!w.empty() && w[0] == "quit") break;
  }
  if (seconds > kGameSecondsPerInput) return -1;  // too slow to be worth it; not kept

  // A fresh game per input, so a finding replays from its input alone.
  nb::NullBackend backend;
  app::BootOptions boot;
  boot.firstScene = "Home";
  boot.ads = nb::AdsMode::House;
  boot.pushToken = "fuzz-token";
  boot.echoLog = false;
  const auto rt = app::Boot(backend, boot);
  automation::ScriptSession session(*rt, app::GameQueriesOf(*rt));
  rt->Tick(0);

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  if (session.RunControl(in, out) != 0) Finding("the control session did not end with 0");

  const std::string replies = out.str();
  if (!replies.empty() && replies.back() != '\n') Finding("the last reply has no line end");
  std::size_t count = 0;
  std::istringstream read(replies);
  for (std::string reply; std::getline(read, reply);) {
    ++count;
    if (!IsReply(reply))
      Finding("reply " + std::to_string(count) + " is not one ok/error line: " + reply.substr(0, 200));
  }
  if (count != expected)
    Finding(std::to_string(expected) + " input lines got " + std::to_string(count) + " reply lines");
  return 0;
}
