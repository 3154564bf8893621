// The press effect on buttons and the canvas scale handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/later_contents.hpp"
#include "kit/press_effect.hpp"
#include "platform/ui/widgets.hpp"
#include "services/canvas_scaler_handle.hpp"
#include "support/game_harness.hpp"

TEST(PressEffect, ShrinksTheButtonAndSpringsBackWithoutHoldingTheClick) {
  test::GameHarness h;
  nb::GameObject& rate = *h.driver().Find("RateGame");
  h.Tap("RateGame");
  EXPECT_TRUE(h.Visible("GrownUpGate"));  // the click ran at once
  float smallest = 1;
  for (int frame = 0; frame < 12; ++frame) {  // 0.2 s: down in 0.15 s, then on the way up
    h.Frames(1);
    smallest = std::min(smallest, rate.transform.localScale.x);
    EXPECT_FLOAT_EQ(rate.transform.localScale.x, rate.transform.localScale.y);
  }
  EXPECT_NEAR(smallest, 0.9f, 0.005f);
  EXPECT_LT(rate.transform.localScale.x, 1.0f);
  h.Advance(0.15);
  EXPECT_FLOAT_EQ(rate.transform.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(rate.transform.localScale.y, 1.0f);
  EXPECT_FLOAT_EQ(rate.transform.localScale.z, 1.0f);
}

TEST(PressEffect, KeepsSceneListenersAndDropsCodeListenersAddedBeforeItsFirstFrame) {
  test::GameHarness h;
  nb::GameObject& b = h.runtime().Find("Canvas")->AddChild("Probe");
  b.transform.Place(0, 0, 540, 960, 300, 300);
  b.AddComponent<nb::Image>();
  auto& button = b.AddComponent<nb::Button>();
  int scene = 0, code = 0;
  button.onClick.AddSceneListener([&] { ++scene; });
  button.onClick.AddListener([&] { ++code; });
  b.AddComponent<PressEffect>();
  h.Frames(1);
  ASSERT_TRUE(h.Tap("Probe")) << h.Why();
  EXPECT_EQ(scene, 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(button.onClick.ListenerCount(), 1u);  // the effect itself
  h.Advance(0.1);
  EXPECT_LT(b.transform.localScale.x, 1.0f);
}

TEST(CanvasScalerHandle, GetScaleIsTheScreenSizeRule) {
  const nb::Vec2 ref{1080, 1920};
  EXPECT_FLOAT_EQ(CanvasScalerHandle::GetScale(540, 960, ref, 0), 0.5f);
  EXPECT_FLOAT_EQ(CanvasScalerHandle::GetScale(540, 960, ref, 1), 0.5f);
  EXPECT_FLOAT_EQ(CanvasScalerHandle::GetScale(1080, 2400, ref, 0.5f), std::sqrt(2400.0f / 1920.0f));
  EXPECT_FLOAT_EQ(CanvasScalerHandle::GetScale(2160, 1920, ref, 0), 2.0f);
}

TEST(CanvasScalerHandle, AppliesItsFactorOffAndroidOnly) {
  for (const char* platform : {"LinuxPlayer", "Android"}) {
    SCOPED_TRACE(platform);
    test::GameHarness h;
    h.runtime().device.platform = platform;
    nb::GameObject& o = h.runtime().ActiveScene()->CreateObject("Scaled");
    auto& scaler = o.AddComponent<nb::CanvasScaler>();
    scaler.scaleFactor = 7;
    auto& handle = o.AddComponent<CanvasScalerHandle>();
    handle.resWidht = 1080;
    handle.resHeight = 1920;
    handle.match = 0;
    handle.devider = 2;
    h.Frames(1);
    // Height over the reference width, as the scene's numbers were chosen for.
    EXPECT_FLOAT_EQ(handle.Scaler(), 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(scaler.scaleFactor, std::string(platform) == "Android" ? 7.0f : 1920.0f / 1080.0f / 2);
  }
}

// Every button a child can press springs: the kit's buttons, the drills' answer faces, the
// mini-games' pieces, the gate and the house ad. The one exception to the component is the
// results panel's "Restart", which its mode rebinds in code, so its press is bound in the scene.
TEST(PressEffect, EveryButtonOfTheGameHasIt) {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  test::GameHarness h(o);
  h.Advance(1.5);  // the house ad loads
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode1");  // the first paced request shows it
  ASSERT_EQ(h.AdsShown(), 1);
  // Every mode screen too, though only the one entered has been opened.
  for (const nb::GameObject* root : h.runtime().SceneRoots())
    const_cast<nb::GameObject*>(root)->ForEach([](nb::GameObject& g) { kit::Unfold(g); });
  std::vector<std::string> without;
  int buttons = 0;
  for (const nb::GameObject* root : h.runtime().SceneRoots())
    const_cast<nb::GameObject*>(root)->ForEach([&](nb::GameObject& g) {
      if (!g.GetComponent<nb::Button>()) return;
      ++buttons;
      if (!g.GetComponent<PressEffect>() && g.name != "Restart") without.push_back(g.name);
    });
  EXPECT_GT(buttons, 300);
  EXPECT_EQ(without, std::vector<std::string>{});
}

TEST(PressEffect, TheRestartButtonSpringsAndStillRestarts) {
  test::GameHarness h;
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode6");  // Time: unanswered questions run out on their own
  for (int i = 0; i < 200 && !h.Visible("AdditionGameOverPanel"); ++i) h.Advance(0.5);
  ASSERT_TRUE(h.Visible("AdditionGameOverPanel"));
  h.Advance(1);  // the panel ignores taps for a moment
  nb::GameObject& restart = *h.driver().Find("AdditionGameOverPanel/Restart");
  ASSERT_TRUE(h.Tap("AdditionGameOverPanel/Restart"));
  EXPECT_EQ(h.Panel(), "AdditionTimePanel");  // the mode's handler ran at once
  EXPECT_FALSE(h.Visible("AdditionGameOverPanel"));
  h.Advance(0.12);
  EXPECT_LT(restart.transform.localScale.x, 0.95f);
  h.Advance(0.3);
  EXPECT_FLOAT_EQ(restart.transform.localScale.x, 1.0f);
}

// Leaving any Duel by the key or its Back button puts back the very scale the other screens had,
// at every window shape.
TEST(CanvasScale, EnteringADuelAndLeavingRestoresTheOtherScreensScaleExactly) {
  for (const nb::Vec2i screen :
       {nb::Vec2i{1080, 2400}, nb::Vec2i{540, 960}, nb::Vec2i{1280, 720}, nb::Vec2i{333, 777}}) {
    for (bool byKey : {true, false}) {
      SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y) + (byKey ? " key" : " button"));
      test::GameHarness h;
      h.backend().SetScreenSize(screen);
      h.Frames(2);  // the screens fit themselves to the new shape
      auto scale = [&] {
        h.Frames(1);
        return h.runtime().Find("Canvas")->GetComponent<nb::CanvasScaler>()->scaleFactor;
      };
      ASSERT_TRUE(h.Tap("GoAdditionHomePanel"));
      ASSERT_EQ(h.Panel(), "AdditionHomePanel");
      const float before = scale();
      h.Tap("AdditionHomePanel/Mode3");
      ASSERT_EQ(h.Panel(), "AdditionDuelPanel");
      EXPECT_FLOAT_EQ(scale(), float(screen.y) / 1920.0f);
      if (byKey)
        h.Back();
      else
        ASSERT_TRUE(h.Tap("AdditionDuelPanel/Back")) << h.Why();
      EXPECT_EQ(h.Panel(), "AdditionHomePanel");
      EXPECT_EQ(scale(), before);  // bit for bit
    }
  }
}

// The splash's canvas carries the handle: off the phone the factor of its first frame (screen
// height over 1920: 1 in the harness's 1080 x 1920) stays while it shows, though the window
// changes; on the phone the scaler's own rule stays in charge and follows the screen.
TEST(CanvasScalerHandle, TheSplashCanvasKeepsItsFirstFrameScaleOffAndroid) {
  for (const char* platform : {"LinuxPlayer", "Android"}) {
    SCOPED_TRACE(platform);
    test::HarnessOptions o;
    o.splash = true;
    o.platform = platform;
    test::GameHarness h(o);
    h.Frames(1);
    auto& scaler = *h.runtime().Find("Splash")->GetComponent<nb::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.scaleFactor, 1.0f);
    h.backend().SetScreenSize({1000, 1500});
    h.runtime().ForceRedraw();
    h.Frames(1);
    const bool android = std::string(platform) == "Android";
    EXPECT_FLOAT_EQ(scaler.scaleFactor, android ? scaler.ScaleFactorFor(h.runtime().CurrentStage().size) : 1.0f);
    EXPECT_EQ(scaler.constantScale, !android);
  }
}
