/*
 * Builds the shared parts of a mini-game screen from kit pieces. MiniGameCanvas makes the hidden
 * canvas with its backdrop, band and Back button, and ResultPanel adds a card to such a canvas.
 * Both wire their buttons to the same shell.back, so leaving works alike from the board and from a
 * card.
 */
#include "minigames/common/frame.hpp"

#include "platform/core/scene.hpp"

namespace minigames {

namespace {
void BackButton(const ShellHooks& shell, nb::GameObject& parent, float x, float y) {
  nb::GameObject& b = kit::RoundButton(parent, "Back", x, y, nb::Colors::White, kit::kBackArrow, shell.back,
                                       theme::IconButton, theme::MiniGames);
  b.FindChild("Icon")->GetComponent<nb::Text>()->color = theme::MiniGames;
}
}  // namespace

nb::GameObject& MiniGameCanvas(nb::Scene& scene, const ShellHooks& shell, const std::string& canvasName,
                               const std::string& title, const std::string& icon) {
  nb::GameObject& root = scene.CreateObject(canvasName);
  root.AddComponent<nb::Canvas>().sortingOrder = kMiniGameSortingOrder;
  root.AddComponent<nb::CanvasScaler>();
  nb::GameObject& bg = kit::Fill(root, "Background");
  kit::Paint(bg, theme::MiniGamesTint, 0, true, nb::ShapeKind::Rect);
  // The canvas fills the window: the band spans its width, the board stays in the middle.
  nb::GameObject& band = kit::Header(root, theme::MiniGames, icon + " " + title);
  // Anchored to both side edges with no extra width, the band is exactly as wide as its parent.
  band.transform.anchorMin = {0, 0};
  band.transform.anchorMax = {1, 0};
  band.transform.sizeDelta.x = 0;
  band.transform.anchoredPosition.x = 0;
  // Relies on kit::Header naming its label "Title"; the result is used without a null check.
  nb::Transform& t = band.FindChild("Title")->transform;
  t.anchorMin = t.anchorMax = {0.5f, 0};
  t.anchoredPosition.x = 0;
  BackButton(shell, root, 110, 125);
  root.SetActive(false);
  return root;
}

nb::GameObject& ResultPanel(const ShellHooks& shell, nb::GameObject& canvas, const std::string& name,
                            const std::string& icon, const std::string& title, const std::string& line) {
  nb::GameObject& panel = kit::Overlay(canvas, name);
  constexpr kit::Box card{540, 960, 860, 900};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Icon", {card.w / 2, 200, 300, 240}, icon, 180, theme::Ink);
  kit::Label(c, "Title", {card.w / 2, 420, card.w - 100, 120}, title, theme::TitleSize * 0.8f, theme::MiniGames);
  kit::Label(c, "Line", {card.w / 2, 560, card.w - 120, 140}, line, theme::BodySize * 0.9f, theme::InkSoft, false);
  // The button hangs on the panel, not the card, so it needs the panel's coordinates: the card's
  // top is 960 - 450 = 510, which puts the button's y at 1280.
  kit::WideButton(panel, "Back", {card.x, card.y - card.h / 2 + 770, 560, 170}, theme::MiniGames, kit::kBackArrow,
                  "Back", shell.back);
  return panel;
}

}  // namespace minigames
