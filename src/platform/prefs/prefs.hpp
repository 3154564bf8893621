// Typed preference store: string keys to 32-bit ints or strings, read with a default. A write is
// visible at once; at the end of the frame (SaveSoon) the changes go to a writer thread that
// makes the file and writes it through device/atomic_file.hpp, so a frame never waits on the
// disk however large the file is; Flush waits for it. A corrupt or oversized file is kept aside as
// "<name>.corrupt-<time>" (never over an earlier copy) and the game starts on defaults. Anything that is not a plain
// file at the path, a file that cannot be read and an unwritable folder each log one warning and
// keep the settings in memory, touching nothing on the disk. Values of the wrong type or outside
// what the game writes are reported by key and stay in the file until their key is written.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/background_writer.hpp"

namespace nb {

class Log;

// What the game ever writes under one key: an int in [min, max], or one of the texts (any text
// when the list is empty).
struct PrefRule {
  std::string key;
  bool isInt = true;
  std::int32_t min = INT32_MIN;
  std::int32_t max = INT32_MAX;
  std::vector<std::string> texts;
};

class Prefs {
 public:
  // Files larger than this are not settings: they are kept aside as corrupt.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  explicit Prefs(Log& log) : log_(log) {}
  // Path of the file; empty keeps everything in memory only. followLinks is for a path the user
  // named; at a path of our own a symbolic link is refused.
  void Open(const std::string& path, bool followLinks = false);
  const std::string& Path() const { return path_; }
  // The values the game writes, checked against what is loaded (at Open; set before it).
  void SetRules(std::vector<PrefRule> rules) { rules_ = std::move(rules); }

  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, std::int32_t value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // The stored value as text ("" when absent), for scripts and tests.
  std::optional<std::string> Describe(const std::string& key) const;

  bool Dirty() const { return dirty_; }  // changes not yet handed to the writer
  // Hands the changes to the writer thread and returns at once (the end of each frame).
  void SaveSoon();
  // Writes the changes and waits for the disk; false when it refused (settings stay in memory).
  bool Flush();

 private:
  using Value = std::variant<std::int32_t, std::string>;
  // The file as loaded. Never changed once loaded, so the writer thread reads it while the game
  // goes on: a file of a million keys is not copied at each change.
  struct Stored {
    std::map<std::string, Value> values;
    // Entries the game cannot read as their section's type, as they were, by section and key:
    // written back unchanged until the game writes that key.
    std::map<std::pair<std::string, std::string>, nlohmann::json> kept;
  };
  // Keys written or deleted (nullopt) since the load: few, whatever the size of the file.
  using Changes = std::map<std::string, std::optional<Value>>;

  void Load(bool followLinks);
  static Stored Parse(const std::string& text, std::vector<std::string>& wrongType);
  void ReportOddValues(const std::vector<std::string>& wrongType) const;
  const Value* Find(const std::string& key) const;
  void Set(const std::string& key, Value value);
  static std::string MakeText(const Stored& stored, const Changes& changes);
  void Post();
  void Report(bool ok, const std::string& why);
  Log& log_;
  std::string path_;
  std::vector<PrefRule> rules_;
  std::shared_ptr<const Stored> stored_ = std::make_shared<Stored>();
  Changes changes_;
  bool dirty_ = false;
  bool writeWarned_ = false;
  BackgroundWriter writer_;  // last: joined before the values it reads go
};

}  // namespace nb
