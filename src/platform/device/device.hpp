// Device and application services: screen, sleep, platform facts, URLs, quit, data folder.
#pragma once
#include <optional>
#include <string>

#include "platform/backend/backend.hpp"
#include "platform/base/math.hpp"
#include "platform/device/app_info.hpp"

namespace nb {

class Log;

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Device {
 public:
  Device(Backend& backend, Log& log) : backend_(backend), log_(log) {}
  Vec2i Screen() const;
  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int value);
  std::string platform = "LinuxPlayer";
  std::string identifier;  // the app's, from its AppInfo (see Adopt)
  std::string productName;
  void Adopt(const AppInfo& app) {
    identifier = app.identifier;
    productName = app.productName;
  }
  std::string persistentDataPath;              // the user's data folder, no trailing slash
  LinkResult OpenURL(const std::string& url);  // handed to the backend's opener, logged
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  void Vibrate(int milliseconds = 300);
  int Vibrations() const { return vibrations_; }
  // Whole-file text; nullopt (with a warning) when the file cannot be read. Writes are
  // crash-safe (temp file, flush, rename) and report failure with a warning.
  std::optional<std::string> ReadAllText(const std::string& path) const;
  bool WriteAllText(const std::string& path, const std::string& text) const;

 private:
  Backend& backend_;
  Log& log_;
  int sleepTimeout_ = SleepTimeout::SystemSetting;
  bool quitRequested_ = false;
  int vibrations_ = 0;
};

}  // namespace nb
