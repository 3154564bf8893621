// The settings file: the input is written as the file, opened with the game's value rules, read,
// changed once and saved, then opened again. Whatever the bytes, nothing is thrown out of the
// store, a corrupt file is kept aside byte for byte, what the store writes parses back with the
// same values, entries it cannot use stay in the file as they were, and saving what it read
// gives the same file again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/boot.hpp"
#include "platform/base/log.hpp"
#include "platform/prefs/prefs.hpp"
#include "settings/pref_keys.hpp"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz_prefs: %s\n", what.c_str());
  std::abort();
}

// One folder for the whole run, on a memory file system when there is one (the store flushes
// every write to the disk); emptied before each input, removed at exit.
class Folder {
 public:
  Folder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string templ = (base / "numbloom-fuzz-prefs-XXXXXX").string();
    if (!::mkdtemp(templ.data())) Finding("cannot make a temp folder");
    path_ = templ;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  void Empty() const {
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) Finding("cannot write the input file");
}

using Snapshot = std::map<std::string, std::optional<std::string>>;

Snapshot Take(const nb::Prefs& prefs, const std::set<std::string>& keys) {
  Snapshot s;
  for (const std::string& k : keys) s[k] = prefs.Describe(k);
  return s;
}

// Whether the store reads this entry of its section as a value (the rest it keeps as it was).
bool Usable(const std::string& section, const nlohmann::json& v) {
  if (section == "strings") return v.is_string();
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT32_MAX;
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

void Open(nb::Prefs& prefs, const std::string& path) {
  try {
    prefs.SetRules(app::GameValueRules());
    prefs.Open(path);
  } catch (const std::exception& e) {
    Finding(std::string("Open threw: ") + e.what());
  }
}

void Flush(nb::Prefs& prefs) {
  try {
    if (!prefs.Flush()) Finding("the store could not write to its own temp folder");
  } catch (const std::exception& e) {
    Finding(std::string("Flush threw: ") + e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  folder.Empty();
  const std::string path = folder.Path() + "/prefs.json";
  const std::string input(reinterpret_cast<const char*>(data), size);
  WriteAll(path, input);

  // The keys to compare: the game's own and every key the input names in a section.
  std::set<std::string> keys;
  for (const pref_keys::Key& k : pref_keys::kAll) keys.insert(std::string(k.name));
  const auto parsed = nlohmann::json::parse(input, nullptr, false);
  for (const char* section : {"ints", "strings"})
    if (parsed.is_object() && parsed.contains(section) && parsed[section].is_object())
      for (const auto& [k, v] : parsed[section].items()) keys.insert(k);

  nb::Log log;
  log.SetEcho(false);
  nb::Prefs first(log);
  Open(first, path);
  const bool setAside = log.Contains("kept aside as");
  if (setAside) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) != 0) continue;
      ++copies;
      if (ReadAll(entry.path()) != input) Finding("the copy kept aside differs from the file");
    }
    if (copies != 1) Finding("a corrupt file was not kept aside exactly once");
  } else if (parsed.is_discarded() || !parsed.is_object()) {
    Finding("a file that is not a JSON object was read as settings");
  }

  // The reads the game makes at start, then one change as a toggle makes.
  const std::int32_t music = first.GetInt("Music", 1);
  (void)first.GetString("AdditionDifficulty", "Easy");
  (void)first.GetInt("HighScore", 0);
  first.SetInt("Music", music == 0 ? 1 : 0);
  const Snapshot before = Take(first, keys);
  Flush(first);
  if (first.Path().empty()) return 0;  // kept in memory only: nothing on the disk to check

  const std::string written = ReadAll(path);
  const auto back = nlohmann::json::parse(written, nullptr, false);
  if (back.is_discarded() || !back.is_object()) Finding("the store wrote a file that does not parse");

  // Entries the store could not use survive the write untouched, unless their key was written.
  if (!setAside && parsed.is_object())
    for (const char* section : {"ints", "strings"}) {
      if (!parsed.contains(section) || !parsed[section].is_object()) continue;
      for (const auto& [k, v] : parsed[section].items()) {
        if (k == "Music" || Usable(section, v)) continue;
        if (!back.contains(section) || !back[section].contains(k) || back[section][k] != v)
          Finding("the unusable entry " + std::string(section) + "/" + k + " was not kept as it was");
      }
    }

  nb::Log secondLog;
  secondLog.SetEcho(false);
  nb::Prefs second(secondLog);
  Open(second, path);
  if (secondLog.Contains("kept aside") || secondLog.Contains("corrupt"))
    Finding("the store's own file was read back as corrupt");
  if (Take(second, keys) != before) Finding("the values read back differ from the values written");

  // Saving exactly what was read writes the same file.
  second.SetInt("Music", second.GetInt("Music", 1));
  Flush(second);
  if (ReadAll(path) != written) Finding("saving the values read back wrote a different file");
  return 0;
}
