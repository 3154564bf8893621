/*
 * Turns a button's state into its look: one table row per state supplies face colour, corner
 * radius, outline and ink, and Show copies that row onto the object's components. StateName reads
 * the same table through the state Show last stored.
 */
#include "minigames/number_puzzle/picture.hpp"

#include "game/theme.hpp"
#include "kit/marks.hpp"
#include "platform/ui/widgets.hpp"

namespace minigames {

namespace {
struct Look {
  nb::Color face;
  float radius;
  float outline;  // 0: filled
  nb::Color ink;  // the number's colour
  const char* name;
};

// Indexed by PuzzlePicture.
const Look kLooks[] = {
    {theme::MiniGames, 40, 8, theme::Ink, "default"},
    {kit::Shade(theme::Multiplication, -0.3f), 40, 0, nb::Colors::White, "blue"},
    {theme::Right, 70, 0, nb::Colors::White, "right"},
    {theme::Wrong, 6, 0, nb::Colors::White, "wrong"},
};
}  // namespace

void PuzzleButtonPicture::Show(PuzzlePicture picture) {
  picture_ = picture;
  const Look& look = kLooks[size_t(picture)];
  nb::GameObject& self = gameObject();
  if (auto* face = self.GetComponent<nb::Image>()) {
    face->color = look.face;
    face->radius = look.radius;
    face->outline = look.outline;
  }
  if (nb::GameObject* label = self.Child(0))
    if (auto* t = label->GetComponent<nb::Text>()) t->color = look.ink;
  // Both marks are set on every call, so going from Right to Wrong hides one badge as it shows the
  // other; Default and Blue hide both.
  if (nb::GameObject* mark = self.FindChild("RightMark")) mark->SetActive(picture == PuzzlePicture::Right);
  if (nb::GameObject* mark = self.FindChild("WrongMark")) mark->SetActive(picture == PuzzlePicture::Wrong);
}

std::string PuzzleButtonPicture::StateName() const { return kLooks[size_t(picture_)].name; }

}  // namespace minigames
