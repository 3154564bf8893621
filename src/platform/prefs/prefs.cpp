#include "platform/prefs/prefs.hpp"

#include <algorithm>

#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"

namespace nb {

namespace {
constexpr const char kInts[] = "ints";
constexpr const char kStrings[] = "strings";
}  // namespace

void Prefs::Open(const std::string& path, bool followLinks) {
  std::string ignored;
  writer_.Wait(ignored);  // a write for the previous path finishes first
  path_ = path;
  stored_ = std::make_shared<Stored>();
  changes_.clear();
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
      std::vector<std::string> wrongType;
      stored_ = std::make_shared<const Stored>(Parse(read.contents, wrongType));
      ReportOddValues(wrongType);
      return;
    } catch (const std::exception& e) {
      problem = std::string("is corrupt (") + e.what() + ")";
    }
  }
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

Prefs::Stored Prefs::Parse(const std::string& text, std::vector<std::string>& wrongType) {
  const auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("not an object");
  Stored s;
  if (auto it = j.find(kInts); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT32_MAX)) {
          s.values[k] = std::int32_t(n);
          continue;
        }
      }
      s.kept[{kInts, k}] = v;
      wrongType.push_back(k);
    }
  if (auto it = j.find(kStrings); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_string()) {
        s.values[k] = v.get<std::string>();
        continue;
      }
      s.kept[{kStrings, k}] = v;
      wrongType.push_back(k);
    }
  return s;
}

// One warning names every key whose stored value the game would never have written.
void Prefs::ReportOddValues(const std::vector<std::string>& wrongType) const {
  std::vector<std::string> odd = wrongType;
  for (const PrefRule& r : rules_) {
    const Value* v = Find(r.key);
    if (!v) continue;
    if (r.isInt) {
      const auto* n = std::get_if<std::int32_t>(v);
      if (!n || *n < r.min || *n > r.max) odd.push_back(r.key);
    } else {
      const auto* s = std::get_if<std::string>(v);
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

const Prefs::Value* Prefs::Find(const std::string& key) const {
  if (auto c = changes_.find(key); c != changes_.end()) return c->second ? &*c->second : nullptr;
  auto it = stored_->values.find(key);
  return it == stored_->values.end() ? nullptr : &it->second;
}

std::int32_t Prefs::GetInt(const std::string& key, std::int32_t fallback) const {
  const Value* v = Find(key);
  const auto* n = v ? std::get_if<std::int32_t>(v) : nullptr;
  return n ? *n : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  const Value* v = Find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : fallback;
}

void Prefs::Set(const std::string& key, Value value) {
  changes_[key] = std::move(value);
  dirty_ = true;
}

void Prefs::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Prefs::DeleteKey(const std::string& key) {
  const bool had = Find(key) != nullptr || stored_->kept.count({kInts, key}) || stored_->kept.count({kStrings, key});
  if (!had) return;
  changes_[key] = std::nullopt;
  dirty_ = true;
}

void Prefs::DeleteAll() {
  stored_ = std::make_shared<Stored>();
  changes_.clear();
  dirty_ = true;
}

std::optional<std::string> Prefs::Describe(const std::string& key) const {
  const Value* v = Find(key);
  if (!v) return std::nullopt;
  if (auto* n = std::get_if<std::int32_t>(v)) return std::to_string(*n);
  return std::get<std::string>(*v);
}

// Runs on the writer thread: what was loaded, less what was written or deleted since, plus
// what was written.
std::string Prefs::MakeText(const Stored& stored, const Changes& changes) {
  nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
  const auto put = [&](const std::string& k, const Value& v) {
    if (auto* n = std::get_if<std::int32_t>(&v))
      ints[k] = *n;
    else
      strings[k] = std::get<std::string>(v);
  };
  for (auto& [k, v] : stored.values)
    if (!changes.count(k)) put(k, v);
  for (auto& [where, v] : stored.kept)
    if (!changes.count(where.second)) (where.first == kInts ? ints : strings)[where.second] = v;
  for (auto& [k, v] : changes)
    if (v) put(k, *v);
  return nlohmann::json{{kInts, ints}, {kStrings, strings}}.dump(1) + "\n";
}

void Prefs::Post() {
  dirty_ = false;
  if (path_.empty()) return;
  writer_.Post(path_, [stored = stored_, changes = changes_] { return MakeText(*stored, changes); });
}

void Prefs::Report(bool ok, const std::string& why) {
  if (ok) {
    writeWarned_ = false;
  } else if (!writeWarned_) {
    // The values stay in memory; the next change tries the disk again (not every frame).
    log_.Warning("cannot save preferences to " + path_ + " (" + why + "); settings are kept in memory");
    writeWarned_ = true;
  }
}

void Prefs::SaveSoon() {
  if (dirty_) Post();
  if (auto o = writer_.TakeOutcome()) Report(o->ok, o->why);
}

bool Prefs::Flush() {
  if (dirty_) Post();
  if (path_.empty()) return true;
  std::string why;
  const bool ok = writer_.Wait(why);
  if (auto o = writer_.TakeOutcome()) Report(o->ok, o->why);
  return ok;
}

}  // namespace nb
