/*
 * Moves the game clock by hand to check how coroutines and tweens wait, stop and finish, and when
 * the runtime asks for frames. Setup loads a scene with one component whose coroutines log to a
 * journal. A test starts a coroutine or tween on that object, advances time, then reads the
 * journal or the object's scale.
 */
#include "runtime_fixture.hpp"

using namespace nbtest;

namespace {
struct Seq : nb::Component {
  Journal* j = nullptr;
  nb::Task Steps() {
    j->push_back("begin");
    co_await nb::WaitSeconds(0.4);
    j->push_back("after 0.4");
    co_await nb::NextFrame();
    j->push_back("next frame");
  }
  nb::Task Forever(std::string tag) {
    for (;;) {
      co_await nb::WaitSeconds(1);
      j->push_back(tag);
    }
  }
};
}  // namespace

struct Timing : JournalHolder, RuntimeFixture {
  Seq* seq = nullptr;
  nb::GameObject* obj = nullptr;
  void SetUp() override {
    Load([&](nb::Scene& s) {
      obj = &s.CreateObject("Seq");
      seq = &obj->AddComponent<Seq>();
      seq->j = &j;
    });
    // Spends the first frame here so Start is already done; a component still waiting to start
    // would keep the idle test's loop awake.
    rt.Tick(0.01);
  }
};

TEST_F(Timing, SequenceRunsAtOnceThenWaitsScaledSecondsThenAFrame) {
  seq->StartCoroutine(seq->Steps(), "Steps");
  EXPECT_EQ(j, (Journal{"begin"}));
  // 0.35 s falls short of the 0.4 s wait and 0.05 more completes it. The wait after that needs a
  // frame, not time, so a 1 ms tick is enough.
  driver.Advance(0.35);
  EXPECT_EQ(j.size(), 1u);
  driver.Advance(0.05);
  EXPECT_EQ(j, (Journal{"begin", "after 0.4"}));
  rt.Tick(0.001);
  EXPECT_EQ(j.back(), "next frame");
}

TEST_F(Timing, TimeScaleZeroFreezesWaitsAndTweens) {
  seq->StartCoroutine(seq->Forever("tick"), "F");
  rt.tweens.Scale(*obj, {2, 2, 1}, 1.0f).SetEase(nb::Ease::Linear);
  rt.time.timeScale = 0;
  // Frozen seconds are not caught up later: one second at scale 1 then gives one entry, not six,
  // and just completes the tween.
  driver.Advance(5);
  EXPECT_TRUE(j.empty());
  EXPECT_FLOAT_EQ(obj->transform.localScale.x, 1);
  rt.time.timeScale = 1;
  driver.Advance(1.0);
  EXPECT_EQ(j.size(), 1u);
  EXPECT_FLOAT_EQ(obj->transform.localScale.x, 2);
}

TEST_F(Timing, StopByNameStopsOnlyThatSequence) {
  seq->StartCoroutine(seq->Forever("a"), "A");
  seq->StartCoroutine(seq->Forever("b"), "B");
  seq->StopCoroutine("A");
  driver.Advance(2.0);
  EXPECT_EQ(j, (Journal{"b", "b"}));
}

TEST_F(Timing, HidingTheOwnerStopsItsSequencesForGood) {
  seq->StartCoroutine(seq->Forever("x"), "X");
  driver.Advance(1.0);
  // Showing the object again does not revive the coroutine, so three more seconds add nothing to
  // the first entry.
  obj->SetActive(false);
  obj->SetActive(true);
  driver.Advance(3.0);
  EXPECT_EQ(j.size(), 1u);
  EXPECT_EQ(rt.coroutines.Count(), 0u);
}

TEST_F(Timing, TweenReachesTargetWithEasingAndCallsBackOnce) {
  int done = 0;
  rt.tweens.Scale(*obj, {0, 0, 1}, 0.4f).SetEase(nb::Ease::Linear).OnComplete([&] { ++done; });
  driver.Advance(0.2);
  EXPECT_NEAR(obj->transform.localScale.x, 0.5f, 0.03f);
  driver.Advance(0.3);
  EXPECT_FLOAT_EQ(obj->transform.localScale.x, 0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(rt.tweens.HasActive());
  // Out-quad (the default) runs ahead of linear at the midpoint.
  EXPECT_GT(nb::Evaluate(nb::Ease::OutQuad, 0.5f), 0.5f);
}

TEST_F(Timing, PingPongLoopsUntilCancelledAndDestroyedTargetsEndQuietly) {
  rt.tweens.Scale(*obj, {2, 2, 1}, 0.5f).SetLoopPingPong().SetEase(nb::Ease::Linear);
  // Half a second out to 2 and half back to 1: the scale is at its start again, yet the loop stays
  // active until cancelled.
  driver.Advance(1.0);
  EXPECT_NEAR(obj->transform.localScale.x, 1, 0.05f);
  EXPECT_TRUE(rt.tweens.HasActive());
  rt.tweens.CancelAll();
  EXPECT_FALSE(rt.tweens.HasActive());
  int called = 0;
  rt.tweens.Scale(*obj, {3, 3, 1}, 0.5f).OnComplete([&] { ++called; });
  nb::Destroy(*obj);
  driver.Advance(1.0);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(rt.tweens.HasActive());
}

TEST_F(Timing, IdleSceneWantsNoFramesAndDrawsOnlyOnChange) {
  EXPECT_FALSE(rt.WantsFrames());
  EXPECT_EQ(rt.NextWakeIn(), -1);
  const int drawn = rt.FramesDrawn();
  rt.Tick(0.016);
  EXPECT_EQ(rt.FramesDrawn(), drawn) << "nothing changed, nothing drawn";
  seq->StartCoroutine(seq->Forever("w"), "W");
  // A waiting coroutine only sets a wake time, while a running tween wants frames.
  EXPECT_NEAR(rt.NextWakeIn(), 1.0, 1e-6);
  rt.tweens.Scale(*obj, {2, 2, 1}, 0.5f);
  EXPECT_TRUE(rt.WantsFrames());
}

TEST(RandomSource, SeededDrawsRepeatAndRangesAreInclusive) {
  nb::RandomSource a(42), b(42);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    // One draw from each source per pass keeps the two in step.
    const int x = a.Range(1, 3);
    EXPECT_EQ(x, b.Range(1, 3));
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 3);
    sawLo |= x == 1;
    sawHi |= x == 3;
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(a.Range(5, 5), 5);
}
