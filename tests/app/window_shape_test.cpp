// The game in windows of every shape: the portrait stage sits centred on the backdrop, taps
// reach the buttons through the same transform, a press on the backdrop reaches nothing, and
// every shown text and button (overlays included) lies on the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/widgets.hpp"
#include "support/game_harness.hpp"

namespace {

struct Shape {
  nb::Vec2i window;
  nb::Stage stage;  // what the game must lay out in
};

// Wide windows get pillarboxes, windows taller than the tallest phones get bands above and below;
// portrait shapes between the two fill the window.
const std::vector<Shape> kShapes = {
    {{1080, 1920}, {{0, 0}, {1080, 1920}}},   // the reference phone
    {{1080, 2400}, {{0, 0}, {1080, 2400}}},   // a tall phone keeps all of its height
    {{1280, 720}, {{437, 0}, {405, 720}}},    // a laptop screen
    {{1920, 1080}, {{656, 0}, {608, 1080}}},  // maximised on a desktop
    {{320, 480}, {{25, 0}, {270, 480}}},      // smaller than the minimum window
    {{540, 1500}, {{0, 120}, {540, 1260}}},   // taller than any phone
};

std::string Name(const Shape& s) { return std::to_string(s.window.x) + "x" + std::to_string(s.window.y); }

bool Inside(const nb::ScreenPlacement& p, const nb::Stage& st) {
  const nb::Vec2 a = p.xf.Apply({0, 0}), b = p.xf.Apply(p.size);
  const float slack = 0.5f;
  return std::min(a.x, b.x) >= float(st.origin.x) - slack && std::min(a.y, b.y) >= float(st.origin.y) - slack &&
         std::max(a.x, b.x) <= float(st.origin.x + st.size.x) + slack &&
         std::max(a.y, b.y) <= float(st.origin.y + st.size.y) + slack;
}

// The shown texts and buttons that leave the stage, by name.
// `only`: the name of the one root to look in ("" for all): the game under an ad holds still
// mid-step, so with an ad up only the ad is at rest.
std::vector<std::string> CutOff(test::GameHarness& h, const nb::Stage& st, const std::string& only = "") {
  std::vector<std::string> out;
  std::vector<const nb::GameObject*> todo;
  for (const nb::GameObject* root : h.runtime().SceneRoots())
    if (only.empty() || root->name == only)
      for (auto& c : root->Children()) todo.push_back(c.get());
  while (!todo.empty()) {
    const nb::GameObject* o = todo.back();
    todo.pop_back();
    if (!o->activeSelf()) continue;
    const auto* text = o->GetComponent<nb::Text>();
    const bool readable = (text && !text->text.empty()) || o->GetComponent<nb::Button>();
    if (readable && !Inside(h.runtime().PlacementOf(*o), st)) out.push_back(o->name);
    for (auto& c : o->Children()) todo.push_back(c.get());
  }
  return out;
}

test::HarnessOptions House() {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  return o;
}

}  // namespace

TEST(WindowShape, TheStageIsThePortraitPartOfTheWindowAndTheFrameSaysSo) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    test::GameHarness h;
    h.backend().SetScreenSize(s.window);
    h.Frames(1);
    EXPECT_EQ(h.runtime().CurrentStage(), s.stage);
    const nb::GameObject* canvas = h.driver().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const nb::ScreenPlacement p = h.runtime().PlacementOf(*canvas);
    EXPECT_NEAR(p.xf.Apply({0, 0}).x, float(s.stage.origin.x), 0.01f);
    EXPECT_NEAR(p.xf.Apply({0, 0}).y, float(s.stage.origin.y), 0.01f);
    EXPECT_NEAR(p.xf.Apply(p.size).x, float(s.stage.origin.x + s.stage.size.x), 0.01f);
    EXPECT_NEAR(p.xf.Apply(p.size).y, float(s.stage.origin.y + s.stage.size.y), 0.01f);
    // The frame names its stage only when there is backdrop around it.
    const nb::Rect framed = h.runtime().LastFrame().stage;
    if (s.stage.size == s.window) {
      EXPECT_EQ(framed.w, 0.f);
    } else {
      EXPECT_EQ(framed.x, float(s.stage.origin.x));
      EXPECT_EQ(framed.y, float(s.stage.origin.y));
      EXPECT_EQ(framed.w, float(s.stage.size.x));
      EXPECT_EQ(framed.h, float(s.stage.size.y));
    }
  }
}

TEST(WindowShape, TapsReachButtonsOnTheStageAndTheBackdropTakesNoPress) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    test::GameHarness h;
    h.backend().SetScreenSize(s.window);
    h.Frames(1);
    const nb::Stage& st = s.stage;
    // Straight beside (or above) the stage, level with a button that is on it.
    const nb::GameObject* button = h.driver().Find("GoAdditionHomePanel");
    ASSERT_NE(button, nullptr);
    const nb::Vec2 centre = h.runtime().PlacementOf(*button).CenterPixels();
    EXPECT_EQ(h.runtime().HitTest(centre), button);
    if (st.origin.x > 0) {
      EXPECT_EQ(h.runtime().HitTest({float(st.origin.x) - 1, centre.y}), nullptr);
    }
    if (st.origin.y > 0) {
      EXPECT_EQ(h.runtime().HitTest({centre.x, float(st.origin.y) - 1}), nullptr);
    }
    ASSERT_TRUE(h.Tap("GoAdditionHomePanel")) << h.Why();
    EXPECT_EQ(h.Panel(), "AdditionHomePanel");
    ASSERT_TRUE(h.Tap("AdditionHomePanel/Mode1")) << h.Why();
    h.Advance(1.2);
    EXPECT_EQ(h.Panel(), "AdditionPracticePanel");
  }
}

TEST(WindowShape, EveryOverlayFitsOnTheStage) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(Name(s));
    test::GameHarness h(House());
    h.backend().SetScreenSize(s.window);
    h.Advance(1.5);  // the house ad loads
    EXPECT_EQ(CutOff(h, s.stage), std::vector<std::string>{}) << "home";
    ASSERT_TRUE(h.Tap("OpenHomeSettingPanel")) << h.Why();
    EXPECT_EQ(CutOff(h, s.stage), std::vector<std::string>{}) << "settings";
    ASSERT_TRUE(h.Tap("CloseHomeSettingPanel")) << h.Why();
    ASSERT_TRUE(h.Tap("OpenExitPanel")) << h.Why();
    EXPECT_EQ(CutOff(h, s.stage), std::vector<std::string>{}) << "exit dialog";
    ASSERT_TRUE(h.Tap("ExitNo")) << h.Why();
    ASSERT_TRUE(h.Tap("GoAdditionHomePanel")) << h.Why();
    ASSERT_TRUE(h.Tap("AdditionHomePanel/Mode1")) << h.Why();
    ASSERT_EQ(h.AdsShown(), 1);
    h.Advance(0.5);
    EXPECT_EQ(CutOff(h, s.stage, "AdCanvas"), std::vector<std::string>{}) << "ad card";
    ASSERT_TRUE(h.Tap("CloseAd")) << h.Why();  // through hit testing: on the stage and on top
    EXPECT_FALSE(h.Visible("CloseAd"));
    h.Advance(1);
    EXPECT_EQ(CutOff(h, s.stage), std::vector<std::string>{}) << "the mode screen after the ad";
  }
}
