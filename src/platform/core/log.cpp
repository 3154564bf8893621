#include "platform/core/log.hpp"

#include <cstdio>

namespace nb {

void Log::Write(LogLevel level, const std::string& text) {
  // Keep a bounded tail so a long monkey run cannot grow memory without end.
  if (lines_.size() >= 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
  lines_.push_back({level, text});
  if (!echo_) return;
  const char* name = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  if (tag_.empty())
    std::fprintf(stderr, "%s: %s\n", name, text.c_str());
  else
    std::fprintf(stderr, "[%s] %s: %s\n", tag_.c_str(), name, text.c_str());
}

bool Log::Contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace nb
