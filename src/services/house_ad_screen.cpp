#include "services/house_ad_screen.hpp"

#include "game/theme.hpp"
#include "kit/layout.hpp"
#include "kit/press_effect.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/widgets.hpp"

#include <algorithm>

namespace {

constexpr nb::Vec2 kCardSize{900, 1300};
// The close button hangs this far past the card's top and right edges; the margin keeps the
// card off the screen's edge.
constexpr float kOverhang = 35, kMargin = 40;

// Shrinks the card, close button included, to fit its canvas in any window shape (a canvas
// that matches height in a tall window is narrower than the card); never grows it.
class FitInCanvas : public nb::Component {
 public:
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    const nb::GameObject* parent = gameObject().Parent();
    if (!parent) return;
    const nb::ScreenPlacement room = runtime().PlacementOf(*parent);
    if (!room.valid) return;
    const float s = std::min({1.f, (room.size.x - 2 * kMargin) / (kCardSize.x + 2 * kOverhang),
                              (room.size.y - 2 * kMargin) / (kCardSize.y + 2 * kOverhang)});
    nb::Vec3& scale = gameObject().transform.localScale;
    if (s > 0 && (scale.x != s || scale.y != s)) scale = {s, s, 1};
  }
};

// A plain (not bold) text on a new child; callers place it.
nb::Text& AddText(nb::GameObject& parent, const std::string& name, const std::string& s, float size, nb::Color color) {
  return kit::Write(parent.AddChild(name), s, size, color, /*bold=*/false);
}

// The card itself, centred over a dimmed, press-taking backdrop.
void BuildCard(nb::GameObject& root, const HouseCard& card, const std::function<void()>& close) {
  using nb::Color;
  // Full-screen blocker: takes every press that misses the close button.
  nb::GameObject& blocker = root.AddChild("AdBlocker");
  blocker.transform.Stretch();
  auto& dim = blocker.AddComponent<nb::Image>();
  dim.shape = nb::ShapeKind::Rect;
  dim.color = Color::Hex(0x2E2A4F, 230);

  nb::GameObject& panel = root.AddChild("AdCard");
  panel.transform.Place(0.5f, 0.5f, 0, 0, kCardSize.x, kCardSize.y);
  panel.AddComponent<FitInCanvas>();
  auto& bg = panel.AddComponent<nb::Image>();
  bg.color = card.color;
  bg.radius = 72;
  nb::GameObject& inner = panel.AddChild("AdCardInner");
  inner.transform.Stretch(30, 30, 30, 30);
  auto& innerBg = inner.AddComponent<nb::Image>();
  innerBg.color = Color::Hex(0xFFFDF7);
  innerBg.radius = 52;
  innerBg.raycastTarget = false;

  AddText(inner, "AdLabel", "Just for fun", 54, theme::InkSoft).gameObject().transform.Place(0.5f, 0, 0, 80, 700, 96);
  AddText(inner, "AdIcon", card.icon, 260, nb::Colors::Black).gameObject().transform.Place(0.5f, 0.3f, 0, 0, 400, 320);
  auto& title = AddText(inner, "AdTitle", card.title, 96, theme::Ink);
  title.bold = true;
  title.gameObject().transform.Place(0.5f, 0.55f, 0, 0, 780, 140);
  AddText(inner, "AdLine", card.line, 60, Color::Hex(0x5A5470))
      .gameObject()
      .transform.Place(0.5f, 0.69f, 0, 0, 780, 220);

  nb::GameObject& closeButton = panel.AddChild("CloseAd");
  closeButton.transform.Place(1, 0, -40, 40, 150, 150);
  auto& closeBg = closeButton.AddComponent<nb::Image>();
  closeBg.shape = nb::ShapeKind::Circle;
  closeBg.color = theme::Ink;
  closeButton.AddComponent<nb::Button>().onClick.AddSceneListener(close);
  closeButton.AddComponent<PressEffect>();
  // It overhangs the card onto the dimmed screen, as dark as its face: a light ring outlines it.
  nb::GameObject& ring = closeButton.AddChild("Ring");
  ring.transform.Stretch();
  auto& ringImage = ring.AddComponent<nb::Image>();
  ringImage.shape = nb::ShapeKind::Circle;
  ringImage.color = nb::Colors::White;
  ringImage.outline = 8;
  ringImage.raycastTarget = false;
  AddText(closeButton, "X", "\xE2\x9C\x96", 70, nb::Colors::White).gameObject().transform.Stretch();

  nb::GameObject& play = inner.AddChild("AdOk");
  play.transform.Place(0.5f, 1, 0, -140, 560, 160);
  auto& playBg = play.AddComponent<nb::Image>();
  playBg.color = card.color;
  playBg.radius = 80;
  play.AddComponent<nb::Button>().onClick.AddSceneListener(close);
  play.AddComponent<PressEffect>();
  AddText(play, "Label", "OK!", 72, nb::Colors::White).bold = true;
  play.FindChild("Label")->transform.Stretch();
}

}  // namespace

// Each one tells about another corner of the game.
std::vector<HouseCard> HouseCards() {
  return {
      {"Try Match!", "\xF0\x9F\x83\x8F", "Pair each question\nwith its answer!", theme::MiniGames},
      {"Learn your tables", "\xF0\x9F\x93\x96", "Every times table\nin one place.", theme::Multiplication},
      {"Play a Duel", "\xF0\x9F\x91\xAB", "Two friends, one screen:\nwho is first?", theme::Addition},
      {"Slide to 2048", "\xF0\x9F\x94\xA2", "Join equal tiles and\ngrow a big number.", theme::MiniGames},
      {"Square roots", "\xE2\x88\x9A", "Which number times itself\nmakes 49?", theme::Root},
  };
}

nb::AdScreenBuilder HouseAdScreen(std::vector<HouseCard> cards) {
  if (cards.empty()) cards.push_back({"Numbloom", "\xF0\x9F\x8C\xB8", "Numbers bloom when you play every day!"});
  return [cards = std::move(cards)](nb::GameObject& root, int index, const std::function<void()>& close) {
    BuildCard(root, cards[std::size_t(index) % cards.size()], close);
  };
}
