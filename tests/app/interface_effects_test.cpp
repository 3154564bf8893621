// The press effect on buttons and the canvas scale handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
