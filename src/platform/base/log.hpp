// Debug / info / warning / error lines. Every line is kept and, unless the log is muted, goes to
// stderr as "[TAG] LEVEL: text"; debug lines (the steps a developer follows) only when the log is
// verbose. The app names the tag at start-up (SetTag), "app" until then. Tests read Lines()
// instead of scraping stderr. One Log lives in each Runtime.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace nb {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void Debug(const std::string& text) { Write(LogLevel::Debug, text); }
  void Info(const std::string& text) { Write(LogLevel::Info, text); }
  void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  void Error(const std::string& text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, const std::string& text);

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;      // any kept line holds the fragment
  void SetEcho(bool echo) { echo_ = echo; }              // false: keep lines, print nothing
  void SetVerbose(bool verbose) { verbose_ = verbose; }  // true: debug lines are printed too
  void Clear() { lines_.clear(); }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& Tag() const { return tag_; }

 private:
  std::vector<LogLine> lines_;
  std::string tag_ = "app";
  bool echo_ = true;
  bool verbose_ = false;
};

// Builds a line from pieces: Str("score ", 3, " of ", 10).
template <class... A>
std::string Str(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace nb
