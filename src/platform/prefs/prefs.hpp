// Typed preference store: string keys to 32-bit ints or strings, read with a default. A write is
// visible at once and reaches the disk at the end of the frame (and at Flush): written to a temp
// file, flushed, then renamed over the last good file. An unreadable or corrupt file is kept aside
// as "<name>.corrupt", logged as a warning, and the game starts on defaults; an unwritable folder
// logs one warning and keeps the settings in memory.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace nb {

class Log;

class Prefs {
 public:
  explicit Prefs(Log& log) : log_(log) {}
  // Path of the file; empty keeps everything in memory only.
  void Open(const std::string& path);
  const std::string& Path() const { return path_; }

  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, std::int32_t value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // The stored value as text ("" when absent), for scripts and tests.
  std::optional<std::string> Describe(const std::string& key) const;

  bool Dirty() const { return dirty_; }
  bool Flush();  // write now if dirty; false when the disk refused (settings stay in memory)

 private:
  using Value = std::variant<std::int32_t, std::string>;
  void Load();
  Log& log_;
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool writeWarned_ = false;
};

}  // namespace nb
