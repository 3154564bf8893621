// The user's data folder for preferences and the utility library's files.
#pragma once
#include <string>

#include "platform/base/log.hpp"
#include "platform/device/app_info.hpp"

namespace nb {

// $XDG_DATA_HOME/<organisation>/<dataFolder> of the app (created), without the trailing slash;
// "" with a warning when SDL cannot make one.
std::string SdlDataFolder(const AppInfo& app, Log& log);

}  // namespace nb
