// The library's data file: "/gameData.pel" appended to the persistent data folder, written and
// read whole. Writes go through the device's crash-safe write (temp file, flush, rename), so a
// crash mid-write leaves the previous content.
#pragma once
#include <string>

#include "platform/device/device.hpp"

namespace Pelinor::Utilities::Scripts {

class FileIO {
 public:
  static constexpr const char* FileName = "/gameData.pel";
  static std::string FilePath(const nb::Device& device) { return device.persistentDataPath + FileName; }

  // False (with the device's warning) when the file could not be written.
  static bool WriteData(const nb::Device& device, const std::string& dataStream);
  // The whole content, or the empty text when the file is missing or unreadable.
  static std::string ReadData(const nb::Device& device);
  static bool FileExists(const nb::Device& device);
};

}  // namespace Pelinor::Utilities::Scripts
