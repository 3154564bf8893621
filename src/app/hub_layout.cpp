// The mini-game hub and the four mini-game canvases. The games themselves come later; each
// canvas already is a real screen with its title, its colour, its rules and a Back button, and
// carries the result panels the games will show.
#include <array>

#include "app/home_scene.hpp"
#include "kit/kit.hpp"
#include "platform/core/scene.hpp"

namespace app {

namespace {

using kit::Box;

constexpr int kMiniGameSortingOrder = 10;  // over the main canvas

struct HubGame {
  const char* name;  // the enter operation
  void (MoreGameHandler::*enter)();
  const char* icon;
  const char* label;
  nb::Color color;
};

constexpr std::array<HubGame, 4> kGames{{
    {"Enter2048Game", &MoreGameHandler::Enter2048Game, "\xF0\x9F\x94\xA2", "2048", theme::MiniGames},
    {"EnterFifteenGame", &MoreGameHandler::EnterFifteenGame, "\xF0\x9F\xA7\xA9", "Fifteen", nb::Color::Hex(0xE0528C)},
    {"EnterMatchGame", &MoreGameHandler::EnterMatchGame, "\xF0\x9F\x83\x8F", "Match", nb::Color::Hex(0xD9478A)},
    {"EnterPuzzleGame", &MoreGameHandler::EnterPuzzleGame, "\xF0\x9F\xA7\xA0", "Puzzle", nb::Color::Hex(0xF27BA8)},
}};

void BackButton(HomeScene& s, nb::GameObject& parent, float x, float y) {
  nb::GameObject& b =
      kit::RoundButton(parent, "Back", x, y, nb::Colors::White, kit::kBackArrow,
                       kit::Call(s.back, &CommonUIController::BackFromAnyScreen), theme::IconButton, theme::MiniGames);
  b.FindChild("Icon")->GetComponent<nb::Text>()->color = theme::MiniGames;
}

// A result or instruction card over a mini-game; hidden until the game shows it.
nb::GameObject& ResultPanel(HomeScene& s, nb::GameObject& canvas, const char* name, const char* icon, const char* title,
                            const char* line) {
  nb::GameObject& panel = kit::Overlay(canvas, name);
  constexpr Box card{540, 960, 860, 900};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Icon", {card.w / 2, 200, 300, 240}, icon, 180, theme::Ink);
  kit::Label(c, "Title", {card.w / 2, 420, card.w - 100, 120}, title, theme::TitleSize * 0.8f, theme::MiniGames);
  kit::Label(c, "Line", {card.w / 2, 560, card.w - 120, 140}, line, theme::BodySize * 0.9f, theme::InkSoft, false);
  kit::WideButton(panel, "Back", {card.x, card.y - card.h / 2 + 770, 560, 170}, theme::MiniGames, kit::kBackArrow,
                  "Back", kit::Call(s.back, &CommonUIController::BackFromAnyScreen));
  return panel;
}

struct MiniGame {
  const char* canvas;
  const char* title;
  const char* icon;
  const char* rules;
};

nb::GameObject& MiniGameCanvas(HomeScene& s, const MiniGame& g) {
  nb::GameObject& root = s.scene.CreateObject(g.canvas);
  root.AddComponent<nb::Canvas>().sortingOrder = kMiniGameSortingOrder;
  root.AddComponent<nb::CanvasScaler>();
  nb::GameObject& bg = kit::Fill(root, "Background");
  kit::Paint(bg, theme::MiniGamesTint, 0, true, nb::ShapeKind::Rect);
  // The canvas fills the window: the band spans its width, the board stays in the middle.
  nb::GameObject& band = kit::Header(root, theme::MiniGames, std::string(g.icon) + " " + g.title);
  band.transform.anchorMin = {0, 0};
  band.transform.anchorMax = {1, 0};
  band.transform.sizeDelta.x = 0;
  band.transform.anchoredPosition.x = 0;
  nb::Transform& title = band.FindChild("Title")->transform;
  title.anchorMin = title.anchorMax = {0.5f, 0};
  title.anchoredPosition.x = 0;
  BackButton(s, root, 110, 125);
  nb::GameObject& c = kit::Card(root, "Board", {540, 1000, 900, 1100});
  for (nb::GameObject* o : {root.FindChild("BoardShadow"), &c}) {
    o->transform.anchorMin = o->transform.anchorMax = {0.5f, 0.5f};
    o->transform.anchoredPosition = {0, o == &c ? 40.f : 52.f};
  }
  kit::Label(c, "Icon", {450, 330, 400, 400}, g.icon, 300, theme::Ink);
  kit::Label(c, "Rules", {450, 700, 780, 260}, g.rules, theme::BodySize, theme::Ink, false);
  kit::Label(c, "Soon", {450, 960, 780, 90}, "Coming soon!", theme::HeadingSize, theme::MiniGames);
  root.SetActive(false);
  return root;
}

}  // namespace

void BuildHub(HomeScene& s) {
  nb::GameObject& hub = kit::ScreenPanel(s.canvas, "MoreGamesHomePanel", theme::MiniGamesTint);
  kit::Header(hub, theme::MiniGames, "\xF0\x9F\x8E\xB2 More Games");
  BackButton(s, hub, 110, 125);
  kit::Label(hub, "Prompt", {540, 380, 900, 100}, "Number games for fun!", theme::HeadingSize, theme::Ink);
  for (size_t i = 0; i < kGames.size(); ++i) {
    const Box b{i % 2 ? 795.f : 285.f, 760 + 560 * float(i / 2), 460, 500};
    kit::TileButton(hub, kGames[i].name, b, kGames[i].color, kGames[i].icon, kGames[i].label,
                    kit::Call(s.hub, kGames[i].enter));
  }
  s.hub.MoreGamesHomePanel = &hub;
}

void BuildMiniGameCanvases(HomeScene& s) {
  MoreGameHandler& h = s.hub;
  nb::GameObject& c2048 = MiniGameCanvas(
      s, {"Canvas2048", "2048", "\xF0\x9F\x94\xA2", "Swipe to slide the tiles.\nTwo equal tiles join into one!"});
  h.Canvas2048 = &c2048;
  h.GameOverPanel2048 =
      &ResultPanel(s, c2048, "GameOverPanel2048", "\xF0\x9F\x98\xAE", "No moves left", "Try again for a bigger tile!");
  h.WinPanel2048 = &ResultPanel(s, c2048, "WinPanel2048", "\xF0\x9F\x8E\x89", "You made 2048!", "What a star!");

  nb::GameObject& c15 = MiniGameCanvas(
      s, {"FifteenCanvas", "Fifteen", "\xF0\x9F\xA7\xA9", "Slide the numbers into order,\nfrom 1 to 15."});
  h.FifteenCanvas = &c15;
  h.FifteenInstructionPanel = &ResultPanel(s, c15, "FifteenInstructionPanel", "\xF0\x9F\x93\x96", "How to play",
                                           "Tap a tile next to the gap to move it.");
  h.FifteenWinPanel = &ResultPanel(s, c15, "FifteenWinPanel", "\xF0\x9F\x8E\x89", "Solved!", "Every number is home.");
  nb::GameObject& controller = s.scene.CreateObject("FifteenController");
  controller.SetActive(false);
  h.FifteenController = &controller;

  nb::GameObject& match = MiniGameCanvas(
      s, {"MatchCanvas", "Match", "\xF0\x9F\x83\x8F", "Find each question's answer\nbefore the time runs out."});
  h.MatchCanvas = &match;
  h.MatchWinPanel =
      &ResultPanel(s, match, "MatchWinPanel", "\xE2\x8F\xB0", "Time is up!", "Look how many you matched!");

  nb::GameObject& puzzle =
      MiniGameCanvas(s, {"PuzzleCanvas", "Puzzle", "\xF0\x9F\xA7\xA0", "Put ten numbers into\nfive little sums."});
  h.PuzzleCanvas = &puzzle;
  h.PuzzleWinpanel =
      &ResultPanel(s, puzzle, "PuzzleWinpanel", "\xF0\x9F\x8E\x89", "Solved!", "All five sums are right.");
}

}  // namespace app
