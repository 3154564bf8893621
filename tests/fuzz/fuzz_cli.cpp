// The command line: the input split on NUL bytes is argv (after the program name). Whatever it
// holds, Parse returns no exit code (go on) or 0 (help, version) or 2 (refused), and nothing
// escapes it; help and diagnostics go to strings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"numbloom"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += char(data[i]);
    }
  }
  if (size > 0) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);

  cli::Options options;
  std::ostringstream out, err;
  std::optional<int> code;
  try {
    code = cli::Parse(int(words.size()), argv.data(), options, out, err);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "an exception escaped the command line: %s\n", e.what());
    std::abort();
  }
  if (code && *code != 0 && *code != 2) {
    std::fprintf(stderr, "exit code %d\n", *code);
    std::abort();
  }
  // A refusal always says why; going on needs nothing said.
  if (code == 2 && err.str().empty()) {
    std::fprintf(stderr, "refused without a message\n");
    std::abort();
  }
  if (!code && !err.str().empty()) {
    std::fprintf(stderr, "accepted with a message: %s\n", err.str().c_str());
    std::abort();
  }
  if (!code && (options.size.x < 120 || options.size.y < 120 || options.size.x > 8192 || options.size.y > 8192)) {
    std::fprintf(stderr, "a window size out of range was accepted: %dx%d\n", options.size.x, options.size.y);
    std::abort();
  }
  return 0;
}
