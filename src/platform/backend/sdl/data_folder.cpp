/*
 * Gets the app's preference folder from SDL and copies it into a string, so SDL's own buffer can
 * be freed on return.
 */
#include "platform/backend/sdl/data_folder.hpp"

#include <SDL.h>

#include <memory>

namespace nb {

std::string SdlDataFolder(const AppInfo& app, Log& log) {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(app.organisation.c_str(), app.dataFolder.c_str()),
                                                  &SDL_free);
  if (!path) {
    log.Warning(Str("no data folder (", SDL_GetError(), "): settings will not be kept"));
    return "";
  }
  // The trimming keeps at least one character, so a bare "/" survives.
  std::string folder = path.get();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace nb
