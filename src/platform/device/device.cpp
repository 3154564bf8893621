#include "platform/device/device.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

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
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log_.Warning("cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Device::WriteAllText(const std::string& path, const std::string& text) const {
  std::string why;
  if (WriteFileAtomically(path, text, why)) return true;
  log_.Warning("cannot write " + path + ": " + why);
  return false;
}

}  // namespace nb
