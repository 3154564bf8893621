#include "platform/prefs/prefs.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"

namespace nb {

namespace {
constexpr const char kInts[] = "ints";
constexpr const char kStrings[] = "strings";
// The game writes two levels; copying and writing a value back recurse once per level, so a
// file nested far deeper could overflow the stack. Such a file is not settings: it is corrupt.
constexpr int kMaxNesting = 32;

void CheckNesting(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) throw std::runtime_error("nested deeper than " + std::to_string(kMaxNesting));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}
}  // namespace

void Prefs::Open(const std::string& path, bool followLinks) {
  path_ = path;
  values_.clear();
  kept_.clear();
  wrongType_.clear();
  dirty_ = false;
  writeWarned_ = false;
  if (!path_.empty()) Load(followLinks);
}

// The file is JSON: {"ints": {key: n}, "strings": {key: "text"}}.
void Prefs::Load(bool followLinks) {
  RemoveStaleTempFiles(path_);
  const FileRead read = ReadRegularFile(path_, kMaxFileBytes, followLinks);
  switch (read.status) {
    case ReadStatus::Missing: return;  // first start: defaults, quietly
    case ReadStatus::NotRegular:
    case ReadStatus::Unreadable:
      // Not ours to replace or move: leave it exactly as it is.
      log_.Warning("preferences file " + path_ + " " +
                   (read.status == ReadStatus::NotRegular ? read.why : "cannot be read (" + read.why + ")") +
                   "; starting on defaults, settings kept in memory only");
      path_.clear();
      return;
    case ReadStatus::TooLarge:
    case ReadStatus::Ok: break;
  }
  std::string problem;
  if (read.status == ReadStatus::TooLarge) {
    problem = read.why;
  } else {
    try {
      Parse(read.contents);
      ReportOddValues();
      return;
    } catch (const std::exception& e) {
      problem = std::string("is corrupt (") + e.what() + ")";
    }
  }
  values_.clear();
  kept_.clear();
  wrongType_.clear();
  const std::string aside = KeepAside(path_);
  if (!aside.empty()) {
    log_.Warning("preferences file " + path_ + " " + problem + "; kept aside as " + aside + ", starting on defaults");
  } else {
    // It cannot even be moved: never overwrite it, keep this run's settings in memory.
    log_.Warning("preferences file " + path_ + " " + problem +
                 " and cannot be moved aside; starting on defaults, settings kept in memory only");
    path_.clear();
  }
}

void Prefs::Parse(const std::string& text) {
  CheckNesting(text);
  const auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("not an object");
  if (auto it = j.find(kInts); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT32_MAX)) {
          values_[k] = std::int32_t(n);
          continue;
        }
      }
      kept_[{kInts, k}] = v;
      wrongType_.push_back(k);
    }
  if (auto it = j.find(kStrings); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_string()) {
        values_[k] = v.get<std::string>();
        continue;
      }
      kept_[{kStrings, k}] = v;
      wrongType_.push_back(k);
    }
}

// One warning names every key whose stored value the game would never have written.
void Prefs::ReportOddValues() {
  std::vector<std::string> odd = wrongType_;
  for (const PrefRule& r : rules_) {
    auto it = values_.find(r.key);
    if (it == values_.end()) continue;
    if (r.isInt) {
      const auto* n = std::get_if<std::int32_t>(&it->second);
      if (!n || *n < r.min || *n > r.max) odd.push_back(r.key);
    } else {
      const auto* s = std::get_if<std::string>(&it->second);
      if (!s || (!r.texts.empty() && std::find(r.texts.begin(), r.texts.end(), *s) == r.texts.end()))
        odd.push_back(r.key);
    }
  }
  if (odd.empty()) return;
  std::sort(odd.begin(), odd.end());
  odd.erase(std::unique(odd.begin(), odd.end()), odd.end());
  std::string list;
  for (const std::string& k : odd) list += (list.empty() ? "" : ", ") + k;
  log_.Warning("preferences file " + path_ +
               " holds values the game never writes, kept as they are until changed: " + list);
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
  kept_.erase({kInts, key});
  kept_.erase({kStrings, key});
  dirty_ = true;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  kept_.erase({kInts, key});
  kept_.erase({kStrings, key});
  dirty_ = true;
}

void Prefs::DeleteKey(const std::string& key) {
  const bool had = values_.erase(key) + kept_.erase({kInts, key}) + kept_.erase({kStrings, key}) > 0;
  if (had) dirty_ = true;
}

void Prefs::DeleteAll() {
  values_.clear();
  kept_.clear();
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
  for (auto& [where, v] : kept_) (where.first == kInts ? ints : strings)[where.second] = v;
  const std::string text = nlohmann::json{{kInts, ints}, {kStrings, strings}}.dump(1) + "\n";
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
