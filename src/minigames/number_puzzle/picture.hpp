// The picture of a puzzle button, slot or pool: empty, holding a number, or (a slot of a complete
// equation) right or wrong. The four differ in shape as well as colour: an empty button is a bare
// outline, a number a filled tile, right a round-cornered green pill with a round ✔ badge, wrong a
// square red tile with a square ✘ badge.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/object.hpp"

namespace minigames {

enum class PuzzlePicture : std::uint8_t { Default, Blue, Right, Wrong };

// On every puzzle button. Its object's Image is the face; child 0 is the number's label, children
// "RightMark" and "WrongMark" the marks.
class PuzzleButtonPicture : public nb::Component {
 public:
  void Show(PuzzlePicture picture);
  PuzzlePicture Picture() const { return picture_; }
  std::string StateName() const override;  // "default", "blue", "right", "wrong"

 private:
  PuzzlePicture picture_ = PuzzlePicture::Default;
};

}  // namespace minigames
