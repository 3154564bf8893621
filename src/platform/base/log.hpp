// Debug / info / warning / error lines. Every line is kept and, unless the log is muted, goes to
// stderr as "[TAG] LEVEL: text"; debug lines (the steps a developer follows) only when the log is
// verbose. The app names the tag at start-up (SetTag), "app" until then. Tests read Lines()
// instead of scraping stderr. One Log lives in each Runtime.
#pragma once
#include <concepts>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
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

namespace str_detail {
// Each piece as a stream would print it, without the streams: texts as they are, a bool as 1 or
// 0, numbers as decimals and floating ones with six significant digits. The page's build has no
// stream code to download for a log line.
inline void Append(std::string& out, std::string_view text) { out += text; }
inline void Append(std::string& out, const char* text) { out += text ? text : ""; }
inline void Append(std::string& out, char c) { out += c; }
inline void Append(std::string& out, bool b) { out += b ? '1' : '0'; }
template <std::integral T>
void Append(std::string& out, T n) {
  out += std::to_string(n);
}
template <std::floating_point T>
void Append(std::string& out, T x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(x));
  out += text;
}
}  // namespace str_detail

// Builds a line from pieces: Str("score ", 3, " of ", 10).
template <class... A>
std::string Str(const A&... parts) {
  std::string out;
  (str_detail::Append(out, parts), ...);
  return out;
}

}  // namespace nb
