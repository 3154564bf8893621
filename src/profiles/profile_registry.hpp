// The children who play on this device: up to eight, each with a name, a picture and a
// settings file of their own, and which of them plays now. The list is a small JSON file beside
// the first child's settings ("profiles.json"; in a browser an entry of the page's storage), read
// once at start-up before the first frame, so it must stay cheap: the history store is never
// opened for it.
//
// The first child keeps the settings file the game always had, so a game from before profiles
// starts with its single set of settings as the first child ("Player"). Each later child's
// settings live beside it ("prefs.json" -> "prefs.child3.json"). A missing file is one child and
// is written only when something changes; a corrupt one is kept aside with a warning and the
// children whose settings files are found beside it come back under plain names, so no child's
// settings are lost.
//
// SwitchTo saves the settings of the child playing now and loads the other's into the same
// Prefs: every reader sees the new child's values from then on. Readers that copied a value
// (the screens of a scene) must be built again; the home screen reloads its scene.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nb {
class Log;
class Prefs;
}  // namespace nb

namespace profiles {

struct Child {
  int id = 1;  // 1..kMaxChildren, never reused while the child is listed
  std::string name;
  std::string picture;                         // a name of game::kChildPictures
  std::optional<std::int64_t> historyProfile;  // the history store's profile of this child, once made
};

class ProfileRegistry {
 public:
  static constexpr std::size_t kMaxChildren = 8;
  static constexpr std::size_t kMaxNameLetters = 12;  // letters (code points) of a name
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  static constexpr const char* kFirstName = "Player";

  ProfileRegistry(nb::Log& log, nb::Prefs& prefs) : log_(log), prefs_(prefs) {}

  // Reads the list beside the first child's settings file; "" keeps everything in memory. Returns
  // the settings file of the child who plays now, for the caller to open in the Prefs.
  std::string Open(const std::string& firstPrefsPath, bool followLinks = false);

  const std::vector<Child>& Children() const { return children_; }
  const Child& Current() const;
  int CurrentId() const { return current_; }
  const Child* Find(int id) const;
  bool Full() const { return children_.size() >= kMaxChildren; }
  // Where a child's settings live: the first child's is the file given to Open.
  std::string PrefsPathOf(int id) const;
  const std::string& Path() const { return path_; }  // the list's own file ("" in memory)

  // Adds a child (name cleaned by CleanName, an unknown picture becomes the first); nothing when
  // the list is full or the cleaned name is empty. The child playing now does not change.
  std::optional<int> Add(const std::string& name, const std::string& picture);
  // Saves the settings of the child playing now and loads the other child's. False for an
  // unknown child; switching to the child playing now changes nothing and returns true.
  bool SwitchTo(int id);

  // Runs `use` on a child's settings: the game's own Prefs for the child playing now; for another
  // child their file, opened for the call and written before it returns if `use` changed it (a
  // grown-up's tap, not a frame). False, without calling `use`, for an unknown child or one whose
  // settings are kept in memory only (they are not kept while another child plays).
  bool WithPrefsOf(int id, const std::function<void(nb::Prefs&)>& use);

  // The history store's profile of a child, made on first need by the history keeper. A store
  // profile belongs to one child: giving it to one takes it from any other (a fresh store after a
  // corrupt one hands out the same numbers again).
  void SetHistoryProfile(int id, std::int64_t storeProfile);
  const Child* HolderOf(std::int64_t storeProfile) const;

  // A name as the game keeps it: spaces at both ends dropped, inner runs of spaces made one,
  // control characters removed, at most kMaxNameLetters letters (never cutting a letter in two).
  static std::string CleanName(const std::string& typed);

 private:
  void Parse(const std::string& text);
  void Recover();  // after a bad file: the first child plus every child whose settings are found
  void EnsureFirstChild();
  bool Save();
  int FreeId() const;

  nb::Log& log_;
  nb::Prefs& prefs_;
  std::string firstPrefs_;
  std::string path_;
  bool followLinks_ = false;
  std::vector<Child> children_;
  int current_ = 1;
};

}  // namespace profiles
