/*
 * Keeps the list of children, which of them is playing, and where each one's settings live. Open
 * must come first: it sets the paths, loads the list or rebuilds it from the settings files found
 * beside it, and returns the settings path of the current child without opening it in prefs_.
 * Later changes alter the list in memory and then call Save. An empty path_ means the list lives
 * in memory only, and Save then does nothing.
 */
#include "profiles/profile_registry.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/child_pictures.hpp"
#include "platform/base/log.hpp"
#include "platform/device/atomic_file.hpp"
#include "platform/prefs/prefs.hpp"

namespace profiles {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // The slash is kept, so a file name can be appended directly; a path without one gives an empty
  // folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ListPathFor(const std::string& firstPrefs) {
  if (firstPrefs.empty()) return "";
  const std::string folder = FolderOf(firstPrefs);
  // A settings file that someone named "profiles.json" keeps its own name.
  const std::string list = firstPrefs == folder + "profiles.json" ? "profiles.list.json" : "profiles.json";
  return folder + list;
}

std::string PlainName(int id) { return id == 1 ? ProfileRegistry::kFirstName : "Player " + std::to_string(id); }

// Bytes in the UTF-8 letter that starts with `lead` (1 for a stray continuation byte).
std::size_t LetterBytes(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Trims the ends, joins each run of whitespace into one space and cuts at kMaxNameLetters,
// counting UTF-8 letters and not bytes. "  Ann \t Lee " becomes "Ann Lee". The result can be
// empty, which callers must handle.
std::string ProfileRegistry::CleanName(const std::string& typed) {
  std::string out;
  std::size_t letters = 0;
  bool space = false;
  for (std::size_t i = 0; i < typed.size() && letters < kMaxNameLetters;) {
    const auto c = static_cast<unsigned char>(typed[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A space is only remembered here and written once another letter follows, so leading and
      // trailing ones vanish.
      space = !out.empty();
      ++i;
      continue;
    }
    const std::size_t n = LetterBytes(c);
    // The size test stops a letter cut off at the end of the text from being copied. Only one byte
    // is skipped, so reading resumes at the very next one.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xC0) || i + n > typed.size()) {
      ++i;  // a control character or a broken letter: dropped
      continue;
    }
    if (space) {
      // With one place left, a space would take it and end the name, so the name stops before the
      // space.
      if (letters + 1 >= kMaxNameLetters) break;  // no room for a letter after the space
      out += ' ';
      ++letters;
      space = false;
    }
    out.append(typed, i, n);
    ++letters;
    i += n;
  }
  return out;
}

const Child& ProfileRegistry::Current() const {
  const Child* c = Find(current_);
  // front() needs a non-empty list; every way out of Open leaves at least the first child in it.
  return c ? *c : children_.front();
}

const Child* ProfileRegistry::Find(int id) const {
  for (const Child& c : children_)
    if (c.id == id) return &c;
  return nullptr;
}

const Child* ProfileRegistry::HolderOf(std::int64_t storeProfile) const {
  // A child without a history profile holds an empty optional, which equals no number.
  for (const Child& c : children_)
    if (c.historyProfile == storeProfile) return &c;
  return nullptr;
}

// The first child uses the original file; others get a tag before the extension. For child 2,
// "save/prefs.json" becomes "save/prefs.child2.json".
std::string ProfileRegistry::PrefsPathOf(int id) const {
  if (id == 1 || firstPrefs_.empty()) return firstPrefs_;
  const std::string tag = ".child" + std::to_string(id);
  const auto dot = firstPrefs_.find_last_of('.');
  const auto slash = firstPrefs_.find_last_of('/');
  // A dot before the last slash belongs to a folder, so "a.b/prefs" becomes "a.b/prefs.child2" and
  // the folder name stays whole.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return firstPrefs_ + tag;
  return firstPrefs_.substr(0, dot) + tag + firstPrefs_.substr(dot);
}

std::string ProfileRegistry::Open(const std::string& firstPrefsPath, bool followLinks) {
  firstPrefs_ = firstPrefsPath;
  followLinks_ = followLinks;
  path_ = ListPathFor(firstPrefsPath);
  children_.clear();
  current_ = 1;
  if (path_.empty()) {
    EnsureFirstChild();
    return PrefsPathOf(current_);
  }
  const nb::FileRead read = nb::ReadRegularFile(path_, kMaxFileBytes, followLinks);
  switch (read.status) {
    case nb::ReadStatus::Missing: EnsureFirstChild(); return PrefsPathOf(current_);
    case nb::ReadStatus::NotRegular:
    case nb::ReadStatus::Unreadable:
      // Not ours to move or replace: the children found beside it play, and the list stays in memory.
      log_.Warning("profiles file " + path_ + " " +
                   (read.status == nb::ReadStatus::NotRegular ? read.why : "cannot be read (" + read.why + ")") +
                   "; children found from their settings, the list kept in memory only");
      // Clearing the path turns later Saves into no-ops, so this file is never written over.
      path_.clear();
      Recover();
      return PrefsPathOf(current_);
    case nb::ReadStatus::TooLarge:
    case nb::ReadStatus::Ok: break;
  }
  std::string problem = read.why;
  if (read.status == nb::ReadStatus::Ok) {
    try {
      Parse(read.contents);
      return PrefsPathOf(current_);
    } catch (const std::exception& e) {
      problem = std::string("is corrupt (") + e.what() + ")";
    }
  }
  // Recover adds to whatever is listed and skips ids it finds there, so it has to start from an
  // empty list.
  children_.clear();
  current_ = 1;
  const std::string aside = nb::KeepAside(path_);
  if (aside.empty()) {
    log_.Warning("profiles file " + path_ + " " + problem +
                 " and cannot be moved aside; children found from their settings, the list kept in memory only");
    // The damaged file is still in place; without a path, the Save below cannot replace it.
    path_.clear();
  } else {
    log_.Warning("profiles file " + path_ + " " + problem + "; kept aside as " + aside +
                 ", children found from their settings");
  }
  Recover();
  if (!path_.empty()) Save();
  return PrefsPathOf(current_);
}

// {"current": 2, "children": [{"id": 1, "name": "Player", "picture": "flower", "history": 1}, ...]}.
// A file that is not that shape is corrupt; an entry the game would not have written is mended
// (a name or picture) or dropped (an id), with one warning naming what was wrong.
void ProfileRegistry::Parse(const std::string& text) {
  // Parse errors and the two throws below are caught in Open, which then rebuilds the list. Mends
  // made here stay in memory until the next Save.
  const nlohmann::json doc = nlohmann::json::parse(text);
  if (!doc.is_object()) throw std::runtime_error("not an object");
  const auto list = doc.find("children");
  if (list == doc.end() || !list->is_array()) throw std::runtime_error("no list of children");
  std::vector<std::string> mended;
  bool dropped = false;
  for (const nlohmann::json& entry : *list) {
    const auto id = entry.is_object() ? entry.find("id") : entry.end();
    // The range is checked on the JSON value before it is narrowed to int. For a repeated id the
    // first entry wins and later ones count as dropped.
    if (id == entry.end() || !id->is_number_integer() || *id < 1 || *id > int(kMaxChildren) ||
        Find(id->get<int>()) != nullptr) {
      dropped = true;
      continue;
    }
    Child c;
    c.id = id->get<int>();
    const auto name = entry.find("name");
    const std::string given = name != entry.end() && name->is_string() ? name->get<std::string>() : "";
    c.name = CleanName(given);
    // A missing or non-text name arrives as an empty string, so it too is reported as mended.
    if (c.name.empty() || c.name != given) mended.push_back("name");
    if (c.name.empty()) c.name = PlainName(c.id);
    const auto picture = entry.find("picture");
    if (picture != entry.end() && picture->is_string() && game::IsChildPicture(picture->get<std::string>())) {
      c.picture = picture->get<std::string>();
    } else {
      mended.push_back("picture");
      c.picture = std::string(game::kChildPictures[0].name);
    }
    const auto history = entry.find("history");
    // A missing or unusable history number leaves the child without one and is not reported.
    if (history != entry.end() && history->is_number_integer() && *history > 0)
      c.historyProfile = history->get<std::int64_t>();
    children_.push_back(std::move(c));
  }
  const auto current = doc.find("current");
  const bool currentOk = current != doc.end() && current->is_number_integer() && Find(current->get<int>());
  if (currentOk) current_ = current->get<int>();
  if (dropped) Recover();  // a dropped entry's settings are found again beside the list
  const std::size_t listed = children_.size();
  EnsureFirstChild();
  // Comes after EnsureFirstChild because front() needs a child to exist.
  if (!currentOk) current_ = children_.front().id;
  if (dropped || !mended.empty() || !currentOk || listed != children_.size()) {
    std::string what;
    if (dropped) what += " an entry without a usable id;";
    for (const std::string& m : mended) what += " a " + m + " it never writes;";
    if (!currentOk) what += " no child playing;";
    if (listed != children_.size()) what += " no first child;";
    // Each part ends in a semicolon, and the condition above guarantees at least one part, so this
    // removes just the last semicolon.
    what.pop_back();
    log_.Warning("profiles file " + path_ + " had" + what + "; mended, every child's settings kept");
  }
}

// The first child always exists: its settings are the game's first settings file.
void ProfileRegistry::EnsureFirstChild() {
  // The id is not set below, so Child's default id has to be 1 for this check to succeed next
  // time.
  if (Find(1)) return;
  Child first;
  first.name = kFirstName;
  first.picture = std::string(game::kChildPictures[0].name);
  children_.insert(children_.begin(), first);
}

// Adds a child for each id that is not listed but has a settings file. The real names and pictures
// are not in those files' paths, so each gets a plain name and a picture chosen by id.
void ProfileRegistry::Recover() {
  EnsureFirstChild();
  if (firstPrefs_.empty()) return;
  for (int id = 2; id <= int(kMaxChildren); ++id) {
    if (Find(id)) continue;
    const nb::FileRead probe = nb::ReadRegularFile(PrefsPathOf(id), 0, followLinks_);
    // Only a missing file rules a child out. Any other status, even unreadable, means that
    // something is there, so the id must not be handed to a new child.
    if (probe.status == nb::ReadStatus::Missing) continue;
    Child c;
    c.id = id;
    c.name = PlainName(id);
    // Child 2 takes picture 1, child 3 picture 2, and the remainder wraps round when ids outnumber
    // pictures.
    c.picture = std::string(game::kChildPictures[size_t(id - 1) % game::kChildPictures.size()].name);
    children_.push_back(std::move(c));
  }
  std::sort(children_.begin(), children_.end(), [](const Child& a, const Child& b) { return a.id < b.id; });
}

// Returns the lowest unused id, or 0 when all are taken.
int ProfileRegistry::FreeId() const {
  for (int id = 1; id <= int(kMaxChildren); ++id)
    if (!Find(id)) return id;
  return 0;
}

bool ProfileRegistry::Save() {
  // Memory-only mode counts as success, so callers see false only when a write failed.
  if (path_.empty()) return true;
  nlohmann::json list = nlohmann::json::array();
  for (const Child& c : children_) {
    nlohmann::json e = {{"id", c.id}, {"name", c.name}, {"picture", c.picture}};
    if (c.historyProfile) e["history"] = *c.historyProfile;
    list.push_back(std::move(e));
  }
  const nlohmann::json doc = {{"current", current_}, {"children", std::move(list)}};
  std::string why;
  if (nb::WriteFileAtomically(path_, doc.dump(1) + "\n", why)) return true;
  log_.Warning("profiles file " + path_ + " cannot be written (" + why + "); the children are kept in memory");
  return false;
}

// Refuses a name that is empty after cleaning, or a full list. An unknown picture is replaced by
// the first one. The new child does not start playing, and stays listed in memory even if Save
// fails.
std::optional<int> ProfileRegistry::Add(const std::string& name, const std::string& picture) {
  const std::string clean = CleanName(name);
  const int id = FreeId();
  if (clean.empty() || id == 0) return std::nullopt;
  Child c;
  c.id = id;
  c.name = clean;
  c.picture = game::IsChildPicture(picture) ? picture : std::string(game::kChildPictures[0].name);
  children_.push_back(std::move(c));
  Save();
  log_.Info("profiles: " + clean + " added");
  return id;
}

bool ProfileRegistry::SwitchTo(int id) {
  const Child* next = Find(id);
  if (!next) return false;
  if (id == current_) return true;
  // An unknown id or the current child has already returned, so settings are flushed and reopened
  // only for a real change. current_ moves after prefs_ so that the saved list names the child
  // whose settings are open.
  prefs_.Flush();  // the leaving child's settings reach the disk before the file changes
  prefs_.Open(PrefsPathOf(id), followLinks_);
  current_ = id;
  Save();
  log_.Info("profiles: " + next->name + " plays now");
  return true;
}

bool ProfileRegistry::WithPrefsOf(int id, const std::function<void(nb::Prefs&)>& use) {
  if (!Find(id)) return false;
  if (id == current_) {
    // The playing child's settings are already open and may hold unsaved changes; a second copy
    // from disk would miss them. This branch leaves flushing to others.
    use(prefs_);
    return true;
  }
  const std::string path = PrefsPathOf(id);
  if (path.empty()) return false;
  nb::Prefs theirs(log_);
  theirs.Open(path, followLinks_);
  if (theirs.Path().empty()) return false;  // not a file we may write: already warned
  use(theirs);
  if (theirs.Dirty()) theirs.Flush();
  return true;
}

// Gives a store profile to one child and takes it from any other. If child 1 holds 7 and child 2
// is given 7, child 1 ends with none. An id that matches nobody still clears the present holder.
void ProfileRegistry::SetHistoryProfile(int id, std::int64_t storeProfile) {
  bool changed = false;
  for (Child& c : children_) {
    const bool mine = c.id == id;
    // For the chosen child the test is whether the value differs; for the others, whether they
    // hold it. Repeating a call therefore changes nothing and skips the write.
    if (mine ? c.historyProfile != storeProfile : c.historyProfile == storeProfile) {
      c.historyProfile = mine ? std::optional<std::int64_t>(storeProfile) : std::nullopt;
      changed = true;
    }
  }
  if (changed) Save();
}

}  // namespace profiles
