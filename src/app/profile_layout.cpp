// Who plays: the chip in the home screen's band, the picker of children and the maker of a new one.
#include "app/home_scene.hpp"
#include "app/profile_picker.hpp"
#include "game/child_pictures.hpp"
#include "kit/kit.hpp"

namespace app {

namespace {

using kit::Box;

// The chip sits in the sunny band under the title, where a child looks first.
constexpr Box kChip{540, 318, 560, 132};
constexpr float kNameSize = 56;

// Needs s.panels.HomePanel to be set already, so the home screen must be built first. The two
// labels start empty and ShowChip fills them.
void Chip(HomeScene& s, ProfilePicker& picker) {
  nb::GameObject& home = *s.panels.HomePanel;
  nb::GameObject& chip =
      kit::Button(home, "ProfileChip", kChip, theme::Card, kit::Call(picker, &ProfilePicker::Open), kChip.h / 2);
  picker.chipPicture = &kit::Label(chip, "Picture", {90, kChip.h / 2, 120, 120}, "", 84, theme::Ink);
  picker.chipName = &kit::Label(chip, "Name", {330, kChip.h / 2, 360, 110}, "", kNameSize, theme::Ink);
  // A small arrow says the chip opens something.
  kit::Label(chip, "Opens", {kChip.w - 56, kChip.h / 2, 60, 80}, "\xE2\x96\xBE", 56, theme::InkSoft);  // ▾
}

// The title belongs to the card and uses the card's own coordinates, while the buttons hang on the
// panel, so their positions are worked out from the card's centre and its top edge at 960 - 700 =
// 260.
void Picker(HomeScene& s, nb::GameObject& panel, ProfilePicker& picker) {
  constexpr Box card{540, 960, 940, 1400};
  const float top = card.y - card.h / 2;
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Title", {card.w / 2, 120, card.w - 340, 110}, "Who is playing?", theme::TitleSize * 0.7f, theme::Ink);
  // Each button sits in a frame of its own, so hiding an unused one hides its shadow too.
  auto framed = [&panel](const std::string& name, Box b) -> nb::GameObject& {
    // The frame is 40 larger than the button each way, a margin of 20 on every side. That is why a
    // button's centre inside its frame is half its size plus 20, such as 232 and 115 for a child's
    // button.
    return kit::Place(panel, name + "Frame", {b.x, b.y, b.w + 40, b.h + 40});
  };
  for (std::size_t i = 0; i < ProfilePicker::kSlots; ++i) {
    // Two columns stand 222 either side of the card's centre. Slot 7 is column 1 of row 3, so x is
    // 762 and y is 260 + 330 + 642 = 1232.
    const Box b{card.x + (i % 2 ? 222.f : -222.f), top + 330 + 214 * float(i / 2), 424, 190};
    const std::string name = "Child" + std::to_string(i + 1);
    nb::GameObject& frame = framed(name, b);
    // The button passes its slot index, not a child's id; Choose looks the child up in the list at
    // the moment of the tap.
    nb::GameObject& slot = kit::Button(frame, name, {b.w / 2 + 20, b.h / 2 + 20, b.w, b.h}, theme::Card,
                                       kit::Call(picker, &ProfilePicker::Choose, int(i)), 48);
    picker.slots[i] = &frame;
    picker.slotFaces[i] = slot.GetComponent<nb::Image>();
    picker.slotPictures[i] = &kit::Label(slot, "Picture", {82, b.h / 2, 120, 120}, "", 84, theme::Ink);
    picker.slotNames[i] = &kit::Label(slot, "Name", {266, b.h / 2, 300, 110}, "", 46, theme::Ink);
  }
  const Box add{card.x, top + 1230, 600, 170};
  nb::GameObject& addFrame = framed("AddChild", add);
  kit::WideButton(addFrame, "AddChild", {add.w / 2 + 20, add.h / 2 + 20, add.w, add.h}, theme::Calm, "\xE2\x9E\x95",
                  "New child", kit::Call(picker, &ProfilePicker::StartAdding));  // ➕
  picker.addChild = &addFrame;
  kit::RoundButton(panel, "PickerClose", card.x + card.w / 2 - 110, top + 110, theme::Calm, kit::kClose,
                   kit::Call(picker, &ProfilePicker::TapClose));
  (void)s;
}

// The maker is an overlay of its own on the canvas, not a child of the picker's panel, so each can
// be shown or hidden without the other.
void Maker(HomeScene& s, ProfilePicker& picker) {
  nb::GameObject& panel = kit::Overlay(s.canvas, "ProfileMaker");
  constexpr Box card{540, 960, 1000, 1760};
  const float top = card.y - card.h / 2;
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Title", {card.w / 2, 110, card.w - 340, 110}, "A new child", theme::TitleSize * 0.7f, theme::Ink);
  nb::GameObject& field = kit::Place(c, "Field", {card.w / 2, 270, card.w - 120, 140});
  kit::Paint(field, theme::Background, 40);
  picker.nameField = &kit::Label(field, "NameField", {(card.w - 120) / 2, 70, card.w - 160, 120}, "", 64, theme::Ink);
  // Seven letter keys a row, A to Z and the eraser beside Z, then a space bar.
  constexpr float key = 122, gap = 12, pitch = key + gap, keysTop = 440;
  const float middle = card.x;
  // Column 3 is the middle of the seven, and fractions are allowed for keys that straddle columns.
  // With a pitch of 134, column 0 is at 138 and column 6 at 942.
  auto column = [middle](float col) { return middle + (col - 3) * pitch; };
  for (int k = 0; k < 26; ++k) {
    // Z is k = 25, which gives column 4 of row 3, at 674 across and 80 + 440 + 402 = 922 down.
    const Box b{column(float(k % 7)), top + keysTop + pitch * float(k / 7), key, key};
    nb::GameObject& o = kit::Button(panel, std::string("Key") + char('A' + k), b, theme::Multiplication,
                                    kit::Call(picker, &ProfilePicker::TypeLetter, k), 30);
    // The key face stays a capital, whatever case TypeLetter picks for the letter.
    kit::Label(o, "Label", {key / 2, key / 2, key, key}, std::string(1, char('A' + k)), 64, nb::Colors::White);
  }
  // Covers columns 5 and 6 with the gap between them: centred on 875 and 256 wide, it runs from
  // 747 to 1003, one gap of 12 after Z.
  const Box eraseBox{column(5.5f), top + keysTop + pitch * 3, key + pitch, key};
  nb::GameObject& erase =
      kit::Button(panel, "KeyBackspace", eraseBox, theme::Yes, kit::Call(picker, &ProfilePicker::Erase), 30);
  kit::Label(erase, "Label", {eraseBox.w / 2, key / 2, eraseBox.w, key}, kit::kBackArrow, 60, nb::Colors::White);
  // As wide as four keys and their three gaps, 488 + 36 = 524, in the row below Z.
  const Box spaceBox{column(3), top + keysTop + pitch * 4, 4 * key + 3 * gap, key};
  nb::GameObject& space =
      kit::Button(panel, "KeySpace", spaceBox, theme::Calm, kit::Call(picker, &ProfilePicker::TypeSpace), 30);
  kit::Label(space, "Label", {spaceBox.w / 2, key / 2, spaceBox.w, key}, "space", 52, nb::Colors::White);
  for (std::size_t i = 0; i < game::kChildPictures.size(); ++i) {
    // Subtracting 1.5 centres four columns on the card, at 210, 430, 650 and 870. Picture index 5
    // lands in column 1 of row 1, at 430 and 80 + 1200 + 190 = 1470.
    const Box b{card.x + (float(i % 4) - 1.5f) * 220, top + 1200 + 190 * float(i / 4), 200, 170};
    nb::GameObject& o = kit::Button(panel, "Picture" + std::to_string(i + 1), b, theme::Card,
                                    kit::Call(picker, &ProfilePicker::ChoosePicture, int(i)), 40);
    // pictureFaces has kSlots entries, so the picture list must not grow longer than that.
    picker.pictureFaces[i] = o.GetComponent<nb::Image>();
    kit::Label(o, "Label", {b.w / 2, b.h / 2, b.w, b.h}, std::string(game::kChildPictures[i].emoji), 100, theme::Ink);
  }
  // Always shown at full strength: without a name yet, a press adds no one and the name field says why.
  kit::WideButton(panel, "MakeChild", {card.x, top + 1625, 560, 170}, theme::No, kit::kTick, "Add",
                  kit::Call(picker, &ProfilePicker::MakeChild));
  kit::RoundButton(panel, "MakerClose", card.x + card.w / 2 - 110, top + 110, theme::Calm, kit::kClose,
                   kit::Call(picker, &ProfilePicker::TapClose));
  picker.maker = &panel;
}

}  // namespace

// The order matters: Chip stores the labels that ShowChip then fills, and the picker is handed to
// the back controller once all its parts are in place.
void BuildProfiles(HomeScene& s) {
  nb::GameObject& panel = kit::Overlay(s.canvas, "ProfilePicker");
  auto& picker = panel.AddComponent<ProfilePicker>();
  Picker(s, panel, picker);
  Maker(s, picker);
  Chip(s, picker);
  picker.ShowChip();
  s.back.picker = &picker;
}

}  // namespace app
