/*
 * Sends pointer input through the runtime to a reference-size canvas and checks which button
 * answers, what is drawn, and how layout, scaling and clips place things. The shared setup lays
 * out two overlapping buttons whose listeners bump a and b, then ticks once, so a frame exists
 * before a test taps or reads the draw list. Tests then tap, change fields or advance time, and
 * compare counters, draw commands or offsets. The scaler formula is tested on its own, without a
 * scene.
 */
#include <cmath>

#include "platform/ui/animator.hpp"
#include "runtime_fixture.hpp"

using namespace nbtest;
using nb::GameObject;

namespace {
// Takes the top-left corner, while Place gets the centre: x 100 with w 400 is placed at 300. The
// listener holds clicks by reference, so the counter must still exist at every click.
GameObject& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w, float h, int& clicks) {
  auto& o = parent.AddChild(name);
  o.transform.Place(0, 0, x + w / 2, y + h / 2, w, h);
  o.AddComponent<nb::Image>();
  o.AddComponent<nb::Button>().onClick.AddSceneListener([&clicks] { ++clicks; });
  return o;
}
}  // namespace

struct Ui : RuntimeFixture {
  int a = 0, b = 0;
  GameObject *canvas = nullptr, *btnA = nullptr, *btnB = nullptr;
  void SetUp() override {
    Load([&](nb::Scene& s) {
      canvas = &MakeCanvas(s);
      btnA = &MakeButton(*canvas, "A", 100, 100, 400, 200, a);
      btnB = &MakeButton(*canvas, "B", 450, 150, 400, 200, b);  // overlaps A, drawn later
      btnA->AddChild("Label").AddComponent<nb::Text>().text = "A";
    });
    rt.Tick(0.016);
  }
};

TEST_F(Ui, TopmostTargetTakesThePressAndTextDoesNotBlock) {
  // A spans x 100 to 500 and y 100 to 300, B x 450 to 850 and y 150 to 350, so x 470 lies in both
  // and x 150 only in A.
  driver.TapAt({470, 200});  // inside both: B is on top
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  driver.TapAt({150, 150});  // only A (its label is no raycast target)
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(driver.Tap("A/Label"));  // a tap on the label reaches its button
  EXPECT_EQ(a, 2);
}

TEST_F(Ui, FullScreenOverlayBlocksEverythingBeneath) {
  auto& overlay = MakeCanvas(*rt.ActiveScene(), 10);
  auto& blocker = overlay.AddChild("Blocker");
  blocker.transform.Stretch();
  // An image without a button is enough to swallow the press, even half transparent.
  blocker.AddComponent<nb::Image>().color = nb::Color{0, 0, 0, 100};
  driver.TapAt({150, 150});
  EXPECT_EQ(a, 0);
  overlay.SetActive(false);
  driver.TapAt({150, 150});
  EXPECT_EQ(a, 1);
}

TEST_F(Ui, ClickNeedsPressAndReleaseOnTheSameShownInteractableButton) {
  rt.input.Queue({nb::InputEvent::Kind::PointerDown, 0, {150, 150}});
  rt.Tick(0.016);
  rt.input.Queue({nb::InputEvent::Kind::PointerUp, 0, {1000, 1800}});
  rt.Tick(0.016);
  EXPECT_EQ(a, 0) << "released elsewhere";
  rt.input.Queue({nb::InputEvent::Kind::PointerDown, 0, {150, 150}});
  rt.Tick(0.016);
  // Hiding and showing between two ticks leaves the button visible at release, so only a press
  // forgotten on hiding keeps the click from counting.
  btnA->SetActive(false);
  btnA->SetActive(true);
  rt.input.Queue({nb::InputEvent::Kind::PointerUp, 0, {150, 150}});
  rt.Tick(0.016);
  EXPECT_EQ(a, 0) << "hidden while pressed";
  btnA->GetComponent<nb::Button>()->interactable = false;
  driver.TapAt({150, 150});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0) << "a disabled button still takes its press";
}

TEST_F(Ui, RemoveAllListenersKeepsTheSceneBoundOnes) {
  auto& click = btnA->GetComponent<nb::Button>()->onClick;
  int code = 0;
  click.AddListener([&] { ++code; });
  driver.TapAt({150, 150});
  // The first tap ran both listeners; from here only the one added with AddSceneListener is left,
  // so a reaches 2 and code stays at 1.
  click.RemoveAllListeners();
  driver.TapAt({150, 150});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(a, 2);
}

TEST_F(Ui, DrawListFollowsLayoutAndOnlyRedrawsOnChange) {
  const nb::DrawList& f = rt.LastFrame();
  ASSERT_GE(f.cmds.size(), 3u);
  const nb::DrawCmd& shapeA = f.cmds[0];
  EXPECT_FLOAT_EQ(shapeA.xf.tx, 100);
  EXPECT_FLOAT_EQ(shapeA.xf.ty, 100);
  EXPECT_EQ(shapeA.size, (nb::Vec2{400, 200}));
  const int drawn = rt.FramesDrawn();
  rt.Tick(0.016);
  EXPECT_EQ(rt.FramesDrawn(), drawn);
  btnA->GetComponentInChildren<nb::Text>()->text = "A!";
  rt.Tick(0.016);
  EXPECT_EQ(rt.FramesDrawn(), drawn + 1);
}

TEST_F(Ui, RotatedPanelHitTestsInItsOwnFrame) {
  // A button on a panel turned half a turn (the far player's side of a two-player screen).
  auto& half = canvas->AddChild("Half");
  // Centred at (540, 480), the panel fills the top half of the screen. Half a turn about that
  // point takes the button's centre from (100, 100) to (980, 860), where the tap lands.
  half.transform.Place(0.5f, 0.25f, 0, 0, 1080, 960);
  half.transform.rotation = 180;
  int c = 0;
  MakeButton(half, "Far", 0, 0, 200, 200, c);  // its own top-left corner: the screen's far corner
  driver.TapAt({1080 - 100, 960 - 100});
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(driver.Tap("Half/Far"));
  EXPECT_EQ(c, 2);
}

TEST(CanvasScaler, WidthOrHeightMatchFormula) {
  nb::CanvasScaler s;  // reference 1080 x 1920
  struct Case {
    nb::Vec2i screen;
    float match;
    float expected;
  };
  // Match 0 follows the width ratio and 1 the height ratio. In between they blend as powers:
  // ratios 1 and 0.5 at match 0.5 give the square root of 0.5, about 0.71, not the average 0.75.
  const Case cases[] = {
      {{540, 960}, 0.5f, 0.5f},
      {{1080, 1920}, 0.5f, 1.f},
      {{1080, 960}, 0.f, 1.f},
      {{1080, 960}, 1.f, 0.5f},
      {{1080, 960}, 0.5f, std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.expected, 1e-5)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST_F(Ui, ScalerDrivesTheDrawingScale) {
  // Both sides are half the reference, so the scale is 0.5 at any match value and A's left edge
  // moves from 100 to 50 pixels.
  backend.SetScreenSize({540, 960});
  rt.Tick(0.016);
  EXPECT_FLOAT_EQ(rt.LastFrame().cmds[0].xf.tx, 50);
  EXPECT_FLOAT_EQ(rt.LastFrame().cmds[0].xf.ScaleX(), 0.5f);
}

TEST_F(Ui, AnimatorClipsVisiblyMoveTheObjectAndEndAtRest) {
  auto& anim = btnA->AddComponent<nb::Animator>();
  anim.AddState("Intro", nb::Clip::SlideIn({0, -300}, 1.0f));
  anim.AddState("Shake", nb::Clip::Shake(30, 0.5f));
  anim.AddTrigger("Wrong", "Shake");
  // Play applies the clip's first pose at once, so the offset is already -300 before any frame
  // runs.
  anim.Play("Intro");
  EXPECT_FLOAT_EQ(btnA->transform.animOffset.y, -300);
  driver.Advance(0.3);
  EXPECT_LT(btnA->transform.animOffset.y, 0);
  EXPECT_TRUE(rt.WantsFrames());
  driver.Advance(0.8);
  EXPECT_FLOAT_EQ(btnA->transform.animOffset.y, 0);
  EXPECT_FALSE(anim.IsPlaying());
  anim.SetTrigger("Wrong");
  EXPECT_EQ(anim.CurrentState(), "Shake");
  driver.Advance(0.05);
  EXPECT_NE(btnA->transform.animOffset.x, 0);
  anim.Play("Missing");
  EXPECT_TRUE(rt.log.Contains("no state \"Missing\""));
}
