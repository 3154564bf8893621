// A module's screens: its home with six mode buttons, Review and the level icon, its difficulty
// panel, its mode panels (the drills fill their middle) and its results panel.
#include <ctime>

#include "app/drill_panels.hpp"
#include "app/home_scene.hpp"
#include "drills/kept_facts.hpp"
#include "drills/lifecycle.hpp"
#include "kit/kit.hpp"
#include "kit/later_contents.hpp"
#include "settings/layout.hpp"

namespace app {

namespace {

using kit::Box;

void Register(AllPanel& panels, EnumManager::Panel value, nb::GameObject& panel) {
  *panels.FieldNamed(EnumManager::ObjectNameOf(value)) = &panel;
}

// The Back button every screen of a module carries at its top-left.
void BackButton(CommonUIController& back, nb::GameObject& panel, nb::Color arrow) {
  nb::GameObject& b =
      kit::RoundButton(panel, "Back", 110, 125, nb::Colors::White, kit::kBackArrow,
                       kit::Call(back, &CommonUIController::BackFromAnyScreen), theme::IconButton, arrow);
  b.FindChild("Icon")->GetComponent<nb::Text>()->color = arrow;
}

// The screen itself now, its header, Back button and game when it is first opened.
nb::GameObject& ModeScreen(HomeScene& s, const game::ModuleRow& m, const game::ModeRow& mode) {
  nb::GameObject& panel = kit::ScreenPanel(s.canvas, std::string(EnumManager::ObjectNameOf(mode.panel)), m.tint);
  kit::BuildLater(panel, [back = nb::Ref<CommonUIController>(&s.back), &m, &mode](nb::GameObject& p) {
    kit::Header(p, m.color, std::string(mode.icon) + " " + std::string(mode.label));
    if (back) BackButton(*back, p, m.color);
    drills::BuildDrillPanel(p, mode);
  });
  return panel;
}

constexpr const char* kReviewIcon = "\xF0\x9F\x94\x81";  // two arrows going round
constexpr const char* kReviewLabel = "Review";

// A Review plays on a Practice screen, so that screen's title says which game it is this time.
void SetTitle(nb::GameObject& panel, const std::string& icon, const std::string& label) {
  if (nb::GameObject* title = panel.FindChild("Header") ? panel.FindChild("Header")->FindChild("Title") : nullptr)
    if (auto* text = title->GetComponent<nb::Text>()) text->text = icon + " " + label;
}

// Mode button n: mode entry writes the value, then the mode's panel replaces the module home.
// `review` (the Review button, on a Practice mode) has that game ask these facts first; nullptr
// for a mode button.
void Enter(EnterSubGame& enter, const game::ModuleRow& m, const game::ModeRow& mode,
           const std::vector<drills::Fact>* review) {
  enter.EnterSub_Game(mode.subGameId);
  if (EnumManager::Instance->Panel_Status != mode.panel) return;  // not entered: stay
  AllPanel& panels = *AllPanel::Instance;
  if (nb::GameObject* target = panels.PanelFor(mode.panel)) {
    kit::Unfold(*target);
    auto* drill = target->GetComponent<drills::DrillGame>();
    if (review && drill) drill->DealOnNextShow(*review);
    if (drill) SetTitle(*target, review ? kReviewIcon : mode.icon, review ? kReviewLabel : mode.label);
    target->SetActive(true);
  }
  if (nb::GameObject* home = panels.PanelFor(m.homePanel)) home->SetActive(false);
}

kit::Action ModeAction(const nb::Ref<EnterSubGame>& enter, const game::ModuleRow& m, const game::ModeRow& mode) {
  return [enter, &m, &mode] {
    if (enter) Enter(*enter, m, mode, nullptr);
  };
}

// Review reads the kept history once, on the tap: the Practice mode with the most to review and
// the facts it asks first (none without a history: then it is the usual game).
kit::Action ReviewAction(const nb::Ref<EnterSubGame>& enter, const game::ModuleRow& m) {
  return [enter, &m] {
    if (!enter) return;
    const std::int64_t now = std::int64_t(std::time(nullptr));
    const nb::Runtime& rt = enter->runtime();
    if (const game::ModeRow* mode = drills::ReviewModeOf(rt, m, now)) {
      const std::vector<drills::Fact> facts = drills::ReviewFactsOf(rt, mode->operation, now);
      Enter(*enter, m, *mode, &facts);
    }
  };
}

// What a module home's buttons reach, held past the scene's build.
struct HomeRefs {
  nb::Ref<CommonUIController> back;
  nb::Ref<EnterSubGame> enter;
  nb::Ref<DifficultyChecker> checker;
};

// The module home's contents: header, Back, the level icon with its badge, the six modes,
// Review and a sample fact.
void FillModuleHome(const HomeRefs& refs, nb::GameObject& home, const game::ModuleRow& m) {
  if (!refs.back || !refs.enter || !refs.checker) return;
  kit::Header(home, m.color, std::string(m.symbol) + " " + std::string(m.title));
  BackButton(*refs.back, home, m.color);
  nb::GameObject& icon = kit::RoundButton(
      home, "SettingIcon", 970, 125, nb::Colors::White, kit::kGear, [] {}, theme::IconButton, m.color);
  // The difficulty panel is the module's own, registered with the scene.
  icon.GetComponent<nb::Button>()->onClick.AddSceneListener([ref = refs.checker, &m] {
    if (nb::GameObject* setting = AllPanel::Instance ? AllPanel::Instance->PanelFor(m.settingPanel) : nullptr)
      if (ref) ref->OpenSettingPanel(*setting);
  });
  nb::GameObject& badge = kit::Place(icon, "DiffText", {125, 125, 76, 76});  // the checker's field name
  kit::Paint(badge, theme::Sun, 38, false, nb::ShapeKind::Circle);
  refs.checker->Modules[size_t(m.module)].diffText = &kit::Write(badge, "1", 50, theme::Ink);
  kit::Label(home, "Prompt", {540, 345, 900, 100}, "Pick a game!", theme::HeadingSize, theme::Ink);
  for (const game::ModeRow& mode : m.modes) {
    const int n = mode.subGameId;
    const Box b{n % 2 ? 285.f : 795.f, 585 + 360 * float((n - 1) / 2), 460, 320};
    kit::TileButton(home, "Mode" + std::to_string(n), b, m.color, mode.icon, mode.label,
                    ModeAction(refs.enter, m, mode));
  }
  kit::WideButton(home, "Review", {540, 1585, 970, 170}, m.color, kReviewIcon, kReviewLabel,
                  ReviewAction(refs.enter, m));
  nb::GameObject& fact = kit::Place(home, "Fact", {540, 1795, 640, 120});
  kit::Paint(fact, nb::Colors::White, 65);
  kit::Write(fact, m.sampleFact, theme::BodySize, m.color);
}

}  // namespace

void BuildModule(HomeScene& s, const game::ModuleRow& m) {
  DifficultyChecker::ModuleWidgets& widgets = s.checker.Modules[size_t(m.module)];

  // Home: most children pick one or two modules, so each home is built when first opened. Its
  // contents come before the icon refresh, which writes the level into the badge on showing.
  nb::GameObject& home = kit::ScreenPanel(s.canvas, std::string(EnumManager::ObjectNameOf(m.homePanel)), m.tint);
  kit::BuildLater(
      home, [refs = HomeRefs{&s.back, &s.enter, &s.checker}, &m](nb::GameObject& p) { FillModuleHome(refs, p, m); });
  home.AddComponent<SettingIconRefresh>();
  Register(s.panels, m.homePanel, home);

  // Difficulty panel, opened by the icon
  Register(s.panels, m.settingPanel, settings::BuildSettingPanel(s.canvas, m, s.checker, widgets));

  // Mode screens, in Panel value order
  for (int v = m.settingPanel + 1; v < m.resultsPanel; ++v)
    for (const game::ModeRow& mode : m.modes)
      if (mode.panel == v) Register(s.panels, mode.panel, ModeScreen(s, m, mode));

  Register(s.panels, m.resultsPanel,
           settings::BuildResultsPanel(s.canvas, m, kit::Call(s.back, &CommonUIController::BackFromAnyScreen)));
}

}  // namespace app
