#include "platform/base/log.hpp"

#include <cstdio>

namespace nb {

void Log::Write(LogLevel level, const std::string& text) {
  // Keep a bounded tail so a long monkey run cannot grow memory without end.
  if (lines_.size() >= 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
  lines_.push_back({level, text});
  if (!echo_ || (level == LogLevel::Debug && !verbose_)) return;
  static constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};
  const char* levelName = kLevelNames[static_cast<int>(level)];
  std::fprintf(stderr, "[%s] %s: %s\n", tag_.c_str(), levelName, text.c_str());
}

bool Log::Contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace nb
