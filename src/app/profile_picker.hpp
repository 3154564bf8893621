// Who plays: the chip on the home screen ("ProfileChip": the child's picture and name) opens the
// picker ("ProfilePicker"), a card of the children ("Child1".."Child8", the one playing marked);
// tapping another child switches to them: their settings load and the home scene is built again,
// so every screen reads the new child's difficulties, sounds and best scores. "AddChild" (gone
// when eight children play) opens the maker ("ProfileMaker"): a name typed on its letter keys
// ("KeyA".."KeyZ", "KeySpace", "KeyBackspace") or on the keyboard, one of the pictures
// ("Picture1".."Picture8") and "MakeChild", which adds the child and goes back to the picker.
// The grown-up gate asks first: children choose who plays, a grown-up adds a child.
// The back key closes the maker, then the picker; neither changes the current Panel value.
#pragma once
#include <array>
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"
#include "profiles/profile_registry.hpp"

class GrownUpGate;

class ProfilePicker : public nb::Component {
 public:
  static constexpr std::size_t kSlots = profiles::ProfileRegistry::kMaxChildren;

  // Set when the scene is built.
  nb::Ref<nb::Text> chipPicture, chipName;
  nb::Ref<nb::GameObject> maker;
  std::array<nb::Ref<nb::GameObject>, kSlots> slots;
  std::array<nb::Ref<nb::Text>, kSlots> slotPictures, slotNames;
  std::array<nb::Ref<nb::Image>, kSlots> slotFaces;
  nb::Ref<nb::GameObject> addChild;
  nb::Ref<nb::Text> nameField;
  std::array<nb::Ref<nb::Image>, kSlots> pictureFaces;
  nb::Ref<GrownUpGate> gate;  // asked before the maker opens: adding a child is a grown-up's job

  void ShowChip();              // the chip shows who plays (at build time)
  void Update() override;       // letters typed on the keyboard while the maker is open
  void Open();                  // the chip
  void Choose(int slot);        // a child's button: switch to them (the one playing: just close)
  void StartAdding();           // "AddChild"
  void TypeLetter(int letter);  // 0..25 for A..Z
  void TypeSpace();
  void Erase();
  void ChoosePicture(int index);
  void MakeChild();
  void TapClose();  // the close buttons: a click, then Back
  bool IsOpen() const { return gameObject().activeSelf(); }
  bool MakerOpen() const { return maker && maker->activeSelf(); }
  // The back key: closes the maker if it is open, else the picker.
  void Back();

 private:
  profiles::ProfileRegistry* Registry() const;
  void ShowSlots();
  void OpenMaker();
  void ShowName();
  void Type(char c);
  std::string typed_;
  int picture_ = 0;
};
