// A seeded monkey over the whole shell: random taps on whatever buttons are shown, back presses
// and pauses, with ads on. After every event the screen must agree with Panel_Status.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/all_panel.hpp"
#include "game/modules.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/widgets.hpp"
#include "support/game_harness.hpp"

namespace {

using P = EnumManager::Panel;

// The screens that replace each other (overlays lie over one of these).
bool IsScreen(P v) {
  if (v == P::HomePanel || v == P::MoreGamesHomePanel) return true;
  if (const game::ModuleRow* m = game::ModuleOfPanel(v)) return v != m->settingPanel && v != m->resultsPanel;
  return false;
}

std::vector<nb::GameObject*> ShownButtons(test::GameHarness& h) {
  std::vector<nb::GameObject*> out;
  for (auto& root : h.runtime().ActiveScene()->Root().Children())
    root->ForEach([&](nb::GameObject& o) {
      auto* b = o.GetComponent<nb::Button>();
      if (b && b->interactable && o.activeInHierarchy() && o.name != "ExitYes") out.push_back(&o);
    });
  return out;
}

void CheckInvariants(test::GameHarness& h, const std::string& step) {
  if (h.ads().IsShowing()) return;  // the ad lies over everything
  SCOPED_TRACE(step);
  const P v = h.PanelValue();
  ASSERT_GE(int(v), 0);
  ASSERT_LT(int(v), EnumManager::kPanelCount);
  // The screen of the value is up.
  if (v < P::MoreGamesHomePanel) {
    ASSERT_TRUE(AllPanel::Instance->PanelFor(v)->activeInHierarchy()) << EnumManager::PanelName(v);
  }
  // Exactly one full screen is shown on the main canvas while the value is on it.
  int screens = 0;
  for (int i = 0; i <= P::MoreGamesHomePanel; ++i) {
    const P s = P(i);
    nb::GameObject* o = h.driver().Find(std::string(EnumManager::ObjectNameOf(s)));
    if (IsScreen(s) && o->activeInHierarchy()) ++screens;
  }
  EXPECT_EQ(screens, v > P::MoreGamesHomePanel ? 0 : 1) << EnumManager::PanelName(v);
  // Music only on the home screen and its overlays, when it is on.
  const bool home = v == P::HomePanel || v == P::HomeSettingPanel || v == P::GameExitPanel;
  if (!home) {
    EXPECT_FALSE(h.MusicPlaying()) << EnumManager::PanelName(v);
  } else if (h.Pref("Music") != "0") {
    EXPECT_TRUE(h.MusicPlaying());
  }
  // Away from the Duel screens and their results the canvas weighs width and height alike.
  if (IsScreen(v)) {
    bool duel = false;
    for (const game::ModuleRow& m : game::kModules)
      for (const game::ModeRow& mode : m.modes) duel = duel || (mode.duel && mode.panel == v);
    EXPECT_FLOAT_EQ(h.MainCanvasMatch(), duel ? 1.0f : 0.5f) << EnumManager::PanelName(v);
  }
}

}  // namespace

TEST(Monkey, TheScreenAlwaysAgreesWithThePanelValue) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::HarnessOptions o;
    o.ads = nb::AdsMode::House;
    o.seed = seed;
    test::GameHarness h(o);
    std::mt19937 pick(seed);
    std::set<int> visited;
    for (int step = 0; step < 300; ++step) {
      const int what = int(pick() % 10);
      std::string did;
      if (what == 0) {
        h.Back();
        did = "back";
      } else if (what == 1) {
        h.Advance(double(pick() % 45) / 60.0);
        did = "wait";
      } else {
        std::vector<nb::GameObject*> buttons = ShownButtons(h);
        if (buttons.empty()) continue;
        nb::GameObject* b = buttons[pick() % buttons.size()];
        did = "tap " + b->Path();
        h.driver().TapAt(h.runtime().PlacementOf(*b).CenterPixels());
      }
      CheckInvariants(h, std::to_string(step) + ": " + did + " -> " + h.Panel());
      visited.insert(h.PanelValue());
      if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GE(visited.size(), 15u);  // the walk gets around, not stuck on one screen
  }
}
