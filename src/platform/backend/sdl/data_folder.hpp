// The user's data folder for preferences and the utility library's files.
#pragma once
#include <string>

#include "platform/base/log.hpp"

namespace nb {

// $XDG_DATA_HOME/Numbloom/numbloom (created), without the trailing slash; "" with a warning
// when SDL cannot make one.
std::string SdlDataFolder(Log& log);

}  // namespace nb
