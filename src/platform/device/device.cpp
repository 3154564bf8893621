/*
 * Carries out the device calls through the backend and reads and writes whole text files. Link
 * results other than an opened address are logged and then passed back to the caller unchanged.
 * File failures come back as nullopt or false after a warning, so callers need no log line of
 * their own.
 */
#include "platform/device/device.hpp"

#include <cstdio>
#include <memory>

#include "platform/backend/backend.hpp"
#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"

namespace nb {

Vec2i Device::Screen() const { return backend_.ScreenSize(); }

void Device::SetSleepTimeout(int value) {
  sleepTimeout_ = value;
  backend_.SetScreenSleepTimeout(value);
}

LinkResult Device::OpenURL(const std::string& url) {
  log_.Debug("open " + url);
  const LinkResult result = backend_.OpenURL(url);
  if (result == LinkResult::NotHandled) log_.Info("nothing here opens " + url);
  if (result == LinkResult::NoOpener) log_.Warning("no program opens addresses on this system");
  return result;
}

void Device::Vibrate(int milliseconds) {
  ++vibrations_;
  backend_.Vibrate(milliseconds);
}

std::optional<std::string> Device::ReadAllText(const std::string& path) const {
  // C's files, not streams: the page's build then carries no stream code.
  struct Closer {
    // Runs only for a file that opened: unique_ptr skips its deleter on null.
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  const std::unique_ptr<std::FILE, Closer> in(std::fopen(path.c_str(), "rb"));
  if (!in) {
    log_.Warning("cannot read " + path);
    return std::nullopt;
  }
  std::string text;
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, in.get())) > 0;) text.append(block, n);
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
  // and a partly read text is dropped.
  if (std::ferror(in.get())) {
    log_.Warning("cannot read " + path);
    return std::nullopt;
  }
  return text;
}

bool Device::WriteAllText(const std::string& path, const std::string& text) const {
  std::string why;
  if (WriteFileAtomically(path, text, why)) return true;
  log_.Warning("cannot write " + path + ": " + why);
  return false;
}

}  // namespace nb
