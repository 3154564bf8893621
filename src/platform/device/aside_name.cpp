// The name a corrupt file is kept aside under, the same on a disk and in a page's storage.
#include <ctime>
#include <string>

#include "platform/device/atomic_file.hpp"

namespace nb {

std::string AsideBase(const std::string& path) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return path + ".corrupt-" + stamp;
}

}  // namespace nb
