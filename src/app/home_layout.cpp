// The home screen, its settings overlay, the exit dialog, the grown-up gate and the toast.
#include <array>

#include "app/grown_up_gate.hpp"
#include "app/home_scene.hpp"
#include "app/profile_picker.hpp"
#include "app/toast.hpp"
#include "corner/layout.hpp"
#include "kit/fit_frame.hpp"
#include "kit/kit.hpp"
#include "settings/layout.hpp"

namespace app {

namespace {

using kit::Box;

struct HomeTile {
  const char* name;  // the HomeManager operation it calls
  const char* icon;
  const char* label;
  nb::Color color;
};

// The hub is the sixth tile, after the five modules.
constexpr HomeTile kHubTile{"GoMoreGamesHomePanel", "\xF0\x9F\x8E\xB2", "More Games", theme::MiniGames};

struct StoreButton {
  const char* name;
  void (HomeManager::*go)();
  const char* icon;
  const char* label;
};

constexpr std::array<StoreButton, 4> kStore{{
    {"RateGame", &HomeManager::RateGame, "\xE2\xAD\x90", "Rate"},
    {"ShareGame", &HomeManager::ShareGame, "\xF0\x9F\x93\xA4", "Share"},
    {"MoreGame", &HomeManager::MoreGame, "\xF0\x9F\x93\xB1", "Our apps"},
    {"MoreGameSudoku", &HomeManager::MoreGameSudoku, "\xF0\x9F\x94\xA2", "Sudoku"},
}};

void ExitDialog(HomeScene& s) {
  nb::GameObject& panel = kit::Overlay(s.canvas, "GameExitPanel");
  constexpr Box card{540, 960, 880, 820};
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Icon", {card.w / 2, 170, 260, 220}, "\xF0\x9F\x91\x8B", 170, theme::Ink);
  kit::Label(c, "Title", {card.w / 2, 360, card.w - 100, 110}, "Stop playing?", theme::TitleSize * 0.85f, theme::Ink);
  kit::Label(c, "Line", {card.w / 2, 470, card.w - 120, 80}, "Your levels are kept safe.", theme::BodySize * 0.85f,
             theme::InkSoft, false);
  kit::WideButton(panel, "ExitNo", {card.x + 190, card.y - card.h / 2 + 660, 340, 170}, theme::No, kit::kTick, "Play",
                  kit::Call(s.home, &HomeManager::ExitNo));
  kit::WideButton(panel, "ExitYes", {card.x - 190, card.y - card.h / 2 + 660, 340, 170}, theme::Yes, "\xF0\x9F\x9A\xAA",
                  "Quit", kit::Call(s.home, &HomeManager::ExitYes));
  s.panels.GameExitPanel = &panel;
}

// A card in front of the home screen: the question in words, four numbers, a close button.
GrownUpGate& GateDialog(HomeScene& s) {
  nb::GameObject& panel = kit::Overlay(s.canvas, "GrownUpGate");
  auto& gate = panel.AddComponent<GrownUpGate>();
  constexpr Box card{540, 960, 880, 1000};
  const float top = card.y - card.h / 2;
  nb::GameObject& c = kit::Card(panel, "Card", card);
  kit::Label(c, "Title", {card.w / 2, 130, card.w - 320, 110}, "For grown-ups", theme::TitleSize * 0.75f, theme::Ink);
  kit::Label(c, "Line", {card.w / 2, 240, card.w - 80, 96}, "Tap the number written in words.", theme::BodySize * 0.95f,
             theme::InkSoft, false);
  gate.question = &kit::Label(panel, "GateQuestion", {card.x, top + 400, card.w - 100, 150}, "",
                              theme::TitleSize * 0.9f, theme::Ink);
  for (int i = 0; i < GrownUpGate::kOptions; ++i) {
    const Box b{card.x + (i % 2 ? 195.f : -195.f), top + 620 + 240 * float(i / 2), 350, 200};
    nb::GameObject& option = kit::Button(panel, "GateOption" + std::to_string(i + 1), b, theme::Multiplication,
                                         kit::Call(gate, &GrownUpGate::Choose, i));
    gate.optionTexts[size_t(i)] = &kit::Label(option, "Label", {b.w / 2, b.h / 2, b.w - 40, b.h - 40}, "",
                                              theme::TitleSize * 0.9f, nb::Colors::White);
  }
  kit::RoundButton(panel, "GateClose", card.x + card.w / 2 - 110, top + 110, theme::Calm, kit::kClose,
                   kit::Call(gate, &GrownUpGate::TapClose));
  return gate;
}

// The toast floats above the store buttons on a frame of its own without a backdrop, so it
// never takes a press meant for the screen beneath.
Toast& ToastNote(HomeScene& s) {
  nb::GameObject& frame = s.canvas.AddChild("ToastFrame");
  frame.transform.Place(0.5f, 0.5f, 0, 0, theme::ScreenW, theme::ScreenH);
  frame.AddComponent<FitFrame>();
  nb::GameObject& pill = kit::Place(frame, "Toast", {540, 1575, 780, 130});
  kit::Paint(pill, theme::Ink, 65);
  auto& toast = pill.AddComponent<Toast>();
  toast.label = &kit::Label(pill, "Label", {390, 65, 720, 110}, "", theme::BodySize, nb::Colors::White);
  pill.SetActive(false);
  return toast;
}

}  // namespace

void BuildHomeScreen(HomeScene& s) {
  nb::GameObject& home = kit::ScreenPanel(s.canvas, "HomePanel", theme::Background, /*shown=*/true);
  // A sunny band with the name, a settings button and an exit button; who plays shows under the
  // name (profile_layout.cpp).
  nb::GameObject& band = kit::Place(home, "Band", {540, 170, 1080, 460});
  kit::Paint(band, theme::Sun, 90);
  kit::Label(home, "Title", {540, 180, 640, 150}, "Numbloom \xF0\x9F\x8C\xB8", theme::TitleSize * 1.1f, theme::Ink);
  kit::RoundButton(home, "OpenHomeSettingPanel", 110, 125, nb::Colors::White, kit::kGear,
                   kit::Call(s.home, &HomeManager::OpenHomeSettingPanel), theme::IconButton, theme::Sun);
  kit::RoundButton(home, "OpenExitPanel", 970, 125, nb::Colors::White, "\xF0\x9F\x9A\xAA",
                   kit::Call(s.home, &HomeManager::OpenExitPanel), theme::IconButton, theme::Sun);

  const size_t modules = game::kModules.size();
  for (size_t i = 0; i <= modules; ++i) {
    const game::ModuleRow* m = i < modules ? &game::kModules[i] : nullptr;
    const HomeTile tile = m ? HomeTile{m->homeOperation, m->symbol, m->title, m->color} : kHubTile;
    const kit::Action go = m ? kit::Call(s.home, &HomeManager::GoModuleHome, m->module)
                             : kit::Call(s.home, &HomeManager::GoMoreGamesHomePanel);
    const Box b{i % 2 ? 795.f : 285.f, 620 + 380 * float(i / 2), 460, 340};
    nb::GameObject& t = kit::TileButton(home, tile.name, b, tile.color, tile.icon, tile.label, go);
    if (m) {  // operator glyphs are small in their em box: draw them larger
      nb::GameObject& icon = *t.FindChild("Icon");
      icon.transform.sizeDelta = {b.w, 240};
      icon.GetComponent<nb::Text>()->fontSize = 200;
    }
  }
  for (size_t i = 0; i < kStore.size(); ++i) {
    // Taller than the icon needs, so the label's capitals stand 16 px high in a 540 x 960 window.
    const Box b{150 + 260 * float(i), 1765, 236, 214};
    nb::GameObject& o = kit::Button(home, kStore[i].name, b, nb::Colors::White, kit::Call(s.home, kStore[i].go), 44);
    kit::Label(o, "Icon", {b.w / 2, 70, b.w, 96}, kStore[i].icon, 66, theme::Ink);
    kit::Label(o, "Label", {b.w / 2, 160, b.w - 12, 84}, kStore[i].label, 48, theme::InkSoft);
  }
  // The window is cleared to the same colour already: the backdrop only takes presses (and the
  // software renderer is spared a full-screen fill on the screen a child sees most).
  home.FindChild("Backdrop")->GetComponent<nb::Image>()->color = nb::Colors::Clear;
  s.panels.HomePanel = &home;
}

void BuildHomeOverlays(HomeScene& s) {
  s.panels.HomeSettingPanel =
      &settings::BuildHomeSettingPanel(s.canvas, kit::Call(s.home, &HomeManager::CloseHomeSettingPanel));
  // A small white pill under the settings card: the way in for grown-ups, past the gate.
  nb::GameObject& settingsPanel = *s.panels.HomeSettingPanel;
  constexpr Box pill{540, 1780, 560, 130};
  nb::GameObject& way = kit::Button(settingsPanel, "OpenGrownUpCorner", pill, nb::Colors::White,
                                    kit::Call(s.home, &HomeManager::OpenGrownUpCorner), 65);
  kit::Label(way, "Label", {pill.w / 2, pill.h / 2, pill.w - 60, pill.h - 20}, "For grown-ups", theme::BodySize,
             theme::Ink);
  ExitDialog(s);
  BuildProfiles(s);  // under the gate, which asks before a child is added
  corner::GrownUpCorner& grownUps = corner::BuildGrownUpCorner(s.canvas);
  s.home.grownUpCorner = &grownUps;
  s.back.grownUpCorner = &grownUps;
  GrownUpGate& gate = GateDialog(s);
  s.home.gate = &gate;
  s.back.gate = &gate;
  s.back.picker->gate = &gate;
  s.home.toast = &ToastNote(s);
}

}  // namespace app
