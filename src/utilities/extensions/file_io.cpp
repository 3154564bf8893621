/*
 * Reads and writes one whole text file in the device's persistent data folder; a missing file and
 * an empty one both read as empty text.
 */
#include "utilities/extensions/file_io.hpp"

#include <filesystem>
#include <system_error>

namespace Pelinor::Utilities::Scripts {

bool FileIO::WriteData(const nb::Device& device, const std::string& dataStream) {
  return device.WriteAllText(FilePath(device), dataStream);
}

std::string FileIO::ReadData(const nb::Device& device) {
  if (!FileExists(device)) return {};
  return device.ReadAllText(FilePath(device)).value_or(std::string());
}

bool FileIO::FileExists(const nb::Device& device) {
  // With an error_code, a failed lookup gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(FilePath(device), ec);
}

}  // namespace Pelinor::Utilities::Scripts
