#include "platform/prefs/prefs.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"

namespace nb {

namespace {
constexpr const char kInts[] = "ints";
constexpr const char kStrings[] = "strings";
// The game writes two levels; copying and writing a value back recurse once per level, so a
// file nested far deeper could overflow the stack. Such a file is not settings: it is corrupt.
constexpr int kMaxNesting = 32;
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

namespace {

// Reads the file straight into the store's maps, with no document tree in between: a file of a
// megabyte of keys loads in a fraction of the time. A value of the wrong type for its section is
// built as a JSON value to be written back as it was.
class StoreReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  StoreReader(std::map<std::string, Value>& values, std::map<std::pair<std::string, std::string>, nlohmann::json>& kept,
              std::vector<std::string>& wrongType)
      : values_(values), kept_(kept), wrongType_(wrongType) {}

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool v) override { return Scalar(v); }
  bool number_integer(number_integer_t v) override {
    if (AtEntry() && section_ == kInts && v >= INT32_MIN && v <= INT32_MAX) return Store(std::int32_t(v));
    return Scalar(v);
  }
  bool number_unsigned(number_unsigned_t v) override {
    if (AtEntry() && section_ == kInts && v <= std::uint64_t(INT32_MAX)) return Store(std::int32_t(v));
    return Scalar(v);
  }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
  bool string(string_t& v) override {
    if (AtEntry() && section_ == kStrings) return Store(std::move(v));
    return Scalar(std::move(v));
  }
  bool binary(binary_t& v) override { return Scalar(nlohmann::json::binary(v)); }
  bool start_object(std::size_t) override { return Open(nlohmann::json::object()); }
  bool start_array(std::size_t) override { return Open(nlohmann::json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    if (depth_ == 1) section_ = k;
    if (depth_ == 2) entry_ = k;
    if (!building_.empty()) pendingKey_ = k;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    throw std::runtime_error(e.what());
  }

  bool topIsObject = false;

 private:
  // An entry of "ints" or "strings": depth 2 inside one of them, nothing being built.
  bool InSection() const { return sectionIsObject_ && (section_ == kInts || section_ == kStrings); }
  bool AtEntry() const { return depth_ == 2 && building_.empty() && InSection(); }
  // A key given twice in one section: the last one counts, as in any JSON reader.
  bool Store(Value v) {
    kept_.erase({section_, entry_});
    values_.insert_or_assign(values_.end(), entry_, std::move(v));
    return true;
  }
  bool Keep(nlohmann::json v) {
    if (auto it = values_.find(entry_);
        it != values_.end() && (section_ == kInts) == std::holds_alternative<std::int32_t>(it->second))
      values_.erase(it);
    kept_.insert_or_assign({section_, entry_}, std::move(v));
    wrongType_.push_back(entry_);
    return true;
  }
  bool Scalar(nlohmann::json v) {
    if (!building_.empty()) return Add(std::move(v));
    if (AtEntry()) return Keep(std::move(v));
    return true;  // a value elsewhere in the file: not the store's
  }
  bool Add(nlohmann::json v) {
    nlohmann::json& top = *building_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return true;
    }
    top[pendingKey_] = std::move(v);
    return true;
  }
  bool Open(nlohmann::json empty) {
    if (++depth_ > kMaxNesting) throw std::runtime_error("nested deeper than " + std::to_string(kMaxNesting));
    if (depth_ == 1) topIsObject = empty.is_object();
    if (depth_ == 2) sectionIsObject_ = empty.is_object();
    if (!building_.empty()) {
      nlohmann::json& top = *building_.back();
      nlohmann::json& child =
          top.is_array() ? (top.push_back(std::move(empty)), top.back()) : (top[pendingKey_] = std::move(empty));
      building_.push_back(&child);
    } else if (depth_ == 3 && InSection()) {
      root_ = std::move(empty);
      building_.push_back(&root_);
    }
    return true;
  }
  bool Close() {
    --depth_;
    if (building_.empty()) return true;
    building_.pop_back();
    if (building_.empty()) Keep(std::move(root_));
    return true;
  }

  std::map<std::string, Value>& values_;
  std::map<std::pair<std::string, std::string>, nlohmann::json>& kept_;
  std::vector<std::string>& wrongType_;
  int depth_ = 0;
  bool sectionIsObject_ = false;
  std::string section_, entry_, pendingKey_;
  nlohmann::json root_;                    // a wrong-typed value being built
  std::vector<nlohmann::json*> building_;  // its open objects and arrays, innermost last
};

// The file exactly as the game writes it, read by hand in one pass: {"ints": {key: n},
// "strings": {key: "text"}} with keys and texts of plain printable ASCII (no escapes) and every
// int within 32 bits. That is nearly every file, and it reads several times faster than through
// the JSON library. Anything else (an escape, a byte over 127, a number of another form, a value
// of the wrong type, another key, bad JSON) answers false and the whole text goes to the full
// reader, so both always agree.
class PlainReader {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  explicit PlainReader(std::string_view text) : text_(text) {}

  bool Read(std::map<std::string, Value>& values) {
    if (!Take('{')) return false;
    if (Take('}')) return AtEnd();
    do {
      std::string_view section;
      if (!Text(section) || !Take(':') || !Take('{')) return false;
      const bool ints = section == kInts;
      if (!ints && section != kStrings) return false;
      if (Take('}')) continue;
      do {
        std::string_view key;
        if (!Text(key) || !Take(':')) return false;
        Value v;
        if (ints) {
          std::int32_t n = 0;
          if (!Int(n)) return false;
          v = n;
        } else {
          std::string_view t;
          if (!Text(t)) return false;
          v = std::string(t);
        }
        // The game writes keys in order, so the hint at the end nearly always holds.
        values.insert_or_assign(values.end(), std::string(key), std::move(v));
      } while (Take(','));
      if (!Take('}')) return false;
    } while (Take(','));
    return Take('}') && AtEnd();
  }

 private:
  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool AtEnd() {
    Space();
    return at_ == text_.size();
  }
  bool Text(std::string_view& out) {
    if (!Take('"')) return false;
    const std::size_t start = at_;
    for (; at_ < text_.size(); ++at_) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        out = text_.substr(start, at_ - start);
        ++at_;
        return true;
      }
      if (c == '\\' || c < 0x20 || c > 0x7e) return false;
    }
    return false;
  }
  // JSON's integer form only: -?(0|[1-9][0-9]*), not followed by a fraction or an exponent.
  bool Int(std::int32_t& n) {
    Space();
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t digits = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == digits || (text_[digits] == '0' && at_ - digits > 1)) return false;
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) return false;
    const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + at_, n);
    return ec == std::errc() && end == text_.data() + at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

Prefs::Stored Prefs::Parse(const std::string& text, std::vector<std::string>& wrongType) {
  Stored s;
  if (PlainReader(text).Read(s.values)) return s;
  s.values.clear();
  StoreReader reader(s.values, s.kept, wrongType);
  nlohmann::json::sax_parse(text, &reader);
  if (!reader.topIsObject) throw std::runtime_error("not an object");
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
