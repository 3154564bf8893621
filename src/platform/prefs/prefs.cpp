#include "platform/prefs/prefs.hpp"

#include <sys/stat.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"

namespace nb {

namespace {
bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

void Prefs::Open(const std::string& path) {
  path_ = path;
  values_.clear();
  dirty_ = false;
  writeWarned_ = false;
  if (!path_.empty()) Load();
}

// The file is JSON: {"ints": {key: n}, "strings": {key: "text"}}.
void Prefs::Load() {
  if (!Exists(path_)) return;  // first start: defaults, quietly
  std::string problem;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
  } else {
    std::ostringstream s;
    s << in.rdbuf();
    try {
      const auto j = nlohmann::json::parse(s.str());
      if (!j.is_object()) throw std::runtime_error("not an object");
      if (auto it = j.find("ints"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
          if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n >= INT32_MIN && n <= INT32_MAX) values_[k] = std::int32_t(n);
          }
      if (auto it = j.find("strings"); it != j.end() && it->is_object())
        for (auto& [k, v] : it->items())
          if (v.is_string()) values_[k] = v.get<std::string>();
      return;
    } catch (const std::exception& e) {
      problem = std::string("is corrupt (") + e.what() + ")";
    }
  }
  values_.clear();
  const std::string aside = path_ + ".corrupt";
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    log_.Warning("preferences file " + path_ + " " + problem + "; kept aside as " + aside + ", starting on defaults");
  } else {
    // It cannot even be moved: never overwrite it, keep this run's settings in memory.
    log_.Warning("preferences file " + path_ + " " + problem +
                 " and cannot be moved aside; starting on defaults, settings kept in memory only");
    path_.clear();
  }
}

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  dirty_ = true;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

void Prefs::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void Prefs::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

std::optional<std::string> Prefs::Describe(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return std::to_string(*v);
  return std::get<std::string>(it->second);
}

bool Prefs::Flush() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    if (auto* n = std::get_if<std::int32_t>(&v))
      ints[k] = *n;
    else
      strings[k] = std::get<std::string>(v);
  }
  const std::string text = nlohmann::json{{"ints", ints}, {"strings", strings}}.dump(1) + "\n";
  std::string why;
  if (WriteFileAtomically(path_, text, why)) {
    dirty_ = false;
    writeWarned_ = false;
    return true;
  }
  if (!writeWarned_) {
    log_.Warning("cannot save preferences to " + path_ + " (" + why + "); settings are kept in memory");
    writeWarned_ = true;
  }
  // The values stay in memory; the next change tries the disk again (not every frame).
  dirty_ = false;
  return false;
}

}  // namespace nb
