/*
 * Runs the choosing and adding of children on top of the profile registry, which holds the list
 * and who is playing. The widgets are redrawn from the registry when the picker opens and after a
 * child is added, while a switch reloads the whole scene instead. The maker keeps a draft in
 * typed_ and picture_, which OpenMaker resets and MakeChild hands to the registry. Screen keys and
 * the keyboard go through the same methods, so both obey the same rules.
 */
#include "app/profile_picker.hpp"

#include "app/grown_up_gate.hpp"
#include "game/child_pictures.hpp"
#include "game/theme.hpp"
#include "languages/translator.hpp"
#include "platform/runtime/runtime.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickClip();
}
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// Looked up on each use and possibly null; every caller tests for that and does nothing without
// it.
profiles::ProfileRegistry* ProfilePicker::Registry() const { return runtime().Service<profiles::ProfileRegistry>(); }

void ProfilePicker::ShowChip() {
  const profiles::ProfileRegistry* children = Registry();
  if (!children) return;
  const profiles::Child& child = children->Current();
  if (chipPicture) chipPicture->text = std::string(game::PictureEmoji(child.picture));
  if (chipName) {
    chipName->text = child.name;
    chipName->translate = false;  // a name is shown as written
  }
}

void ProfilePicker::ShowSlots() {
  const profiles::ProfileRegistry* children = Registry();
  if (!children) return;
  const auto& list = children->Children();
  for (std::size_t i = 0; i < kSlots; ++i) {
    const bool used = i < list.size();
    Show(slots[i], used);
    // With three children, slots 0 to 2 are filled in and the others are only hidden.
    if (!used) continue;
    const bool playing = list[i].id == children->CurrentId();
    if (slotPictures[i]) slotPictures[i]->text = std::string(game::PictureEmoji(list[i].picture));
    if (slotNames[i]) {
      slotNames[i]->text = playing ? list[i].name + " \xE2\x9C\x94" : list[i].name;  // ✔
      slotNames[i]->translate = false;
    }
    if (slotFaces[i]) slotFaces[i]->color = playing ? theme::Sun : theme::Card;
  }
  Show(addChild, !children->Full());
}

void ProfilePicker::Open() {
  if (!Registry()) return;
  Click();
  ShowSlots();
  // The maker does not hide along with this panel, so it is closed here to make the picker start
  // at the list.
  Show(maker, false);
  gameObject().SetActive(true);
}

void ProfilePicker::Choose(int slot) {
  profiles::ProfileRegistry* children = Registry();
  if (!IsOpen() || !children || slot < 0 || std::size_t(slot) >= children->Children().size()) return;
  Click();
  const int id = children->Children()[std::size_t(slot)].id;
  gameObject().SetActive(false);
  if (id == children->CurrentId()) return;
  // The switch has to come before the language is read, so that the preference is the new child's.
  children->SwitchTo(id);
  // The language is each child's own setting too; the home screen is built again in it.
  languages::Choose(runtime(), runtime().prefs.GetString(std::string(pref_keys::Language)));
  // Every screen copies settings when it is built: build them all again for this child.
  runtime().LoadScene("Home");
}

void ProfilePicker::StartAdding() {
  const profiles::ProfileRegistry* children = Registry();
  if (!IsOpen() || !children || children->Full()) return;
  Click();
  // The gate's answer may come later, so OpenMaker tests again that the picker is open and has
  // room. Without a gate the maker opens directly.
  if (gate) return gate->Ask([this] { OpenMaker(); });
  OpenMaker();
}

void ProfilePicker::OpenMaker() {
  const profiles::ProfileRegistry* children = Registry();
  if (!IsOpen() || !children || children->Full()) return;
  typed_.clear();
  // The first picture no child has yet, so two children rarely look alike.
  picture_ = 0;
  // If the first two pictures are taken, index 2 is chosen; if all are taken, the choice stays at
  // 0.
  for (std::size_t p = 0; p < game::kChildPictures.size(); ++p) {
    bool taken = false;
    for (const profiles::Child& c : children->Children()) taken = taken || c.picture == game::kChildPictures[p].name;
    if (!taken) {
      picture_ = int(p);
      break;
    }
  }
  // Done while the maker is still hidden, so ChoosePicture marks the picture without playing a
  // second click.
  ChoosePicture(picture_);
  ShowName();
  Show(maker, true);
}

void ProfilePicker::ShowName() {
  if (nameField) {
    nameField->text = typed_.empty() ? "Type a name" : typed_;
    nameField->translate = typed_.empty();  // the hint is in the language, a typed name as written
    nameField->color = typed_.empty() ? theme::InkSoft : theme::Ink;
  }
}

void ProfilePicker::Type(char c) {
  if (!MakerOpen()) return;
  // The keys type plain letters, one byte each; a space only after a letter.
  const bool doubledSpace = c == ' ' && (typed_.empty() || typed_.back() == ' ');
  // A letter past the length limit is dropped, and so is a space at the start or after another
  // space.
  if (!doubledSpace && typed_.size() < profiles::ProfileRegistry::kMaxNameLetters) typed_ += c;
  ShowName();
}

void ProfilePicker::TypeLetter(int letter) {
  if (letter < 0 || letter >= 26) return;
  Click();
  // Capital first letters, as a name is written.
  const bool first = typed_.empty() || typed_.back() == ' ';
  // Letters 0, 13, 13 on an empty name give "Ann", and the next letter after a space is a capital
  // again.
  Type(char((first ? 'A' : 'a') + letter));
}

void ProfilePicker::TypeSpace() {
  Click();
  Type(' ');
}

void ProfilePicker::Erase() {
  Click();
  if (!MakerOpen() || typed_.empty()) return;
  // Removing one byte removes one whole letter, because only plain letters and spaces are ever
  // typed in.
  typed_.pop_back();
  ShowName();
}

void ProfilePicker::ChoosePicture(int index) {
  if (index < 0 || std::size_t(index) >= game::kChildPictures.size()) return;
  if (MakerOpen()) Click();
  picture_ = index;
  for (std::size_t i = 0; i < pictureFaces.size(); ++i)
    if (pictureFaces[i]) pictureFaces[i]->color = int(i) == index ? theme::Sun : theme::Card;
}

void ProfilePicker::MakeChild() {
  profiles::ProfileRegistry* children = Registry();
  if (!MakerOpen() || !children) return;
  Click();
  // When the registry refuses the child, the maker stays open with the name and picture kept.
  if (!children->Add(typed_, std::string(game::kChildPictures[std::size_t(picture_)].name))) return;
  Show(maker, false);
  ShowSlots();
}

void ProfilePicker::Back() {
  if (MakerOpen()) {
    Show(maker, false);
    return;
  }
  gameObject().SetActive(false);
}

void ProfilePicker::TapClose() {
  Click();
  Back();
}

void ProfilePicker::Update() {
  if (!MakerOpen()) return;
  const nb::Input& input = runtime().input;
  // Relies on the key codes for A to Z being consecutive in nb::Key.
  for (int k = 0; k < 26; ++k)
    if (input.GetKeyDown(nb::Key(int(nb::Key::A) + k))) TypeLetter(k);
  if (input.GetKeyDown(nb::Key::Space)) TypeSpace();
  if (input.GetKeyDown(nb::Key::Backspace)) Erase();
  if (input.GetKeyDown(nb::Key::Return)) MakeChild();  // with no name yet it adds no one
}
