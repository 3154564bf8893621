// Calm timing, set the way a grown-up sets it (home settings, the gate, the corner's Settings
// page) and felt in the Time game: the bar at its own speed, at half speed, or gone with its
// time-up, so the game plays as Test.
#include <gtest/gtest.h>

#include "app/gate_helpers.hpp"
#include "drill_fixture.hpp"
#include "drills/true_or_false/data.hpp"

namespace drills_test {
namespace {

const double kNormalSeconds = drills::kSegmentSeconds * drills::kTimerSegments;

// Through the corner's Settings page and back to the home screen by the back key.
void ChooseCalmTiming(DrillScene& s, const std::string& button) {
  test::GameHarness& h = s.harness;
  ASSERT_TRUE(test::OpenGrownUpCorner(h)) << h.Why();
  ASSERT_TRUE(h.Tap("PageSettings")) << h.Why();
  ASSERT_TRUE(h.Tap(button)) << h.Why();
  h.Back();  // the corner
  h.Back();  // the settings
  ASSERT_EQ(h.Panel(), "HomePanel");
}

struct CalmCase {
  const char* button;
  const char* stored;
  double questionSeconds;  // 0: no time-up at all
};

class CalmTiming : public testing::TestWithParam<CalmCase> {};

TEST_P(CalmTiming, TheTimeGamesBarRunsAtTheChosenSpeed) {
  const CalmCase& c = GetParam();
  for (const char* controller : {"AdditionTime", "SubstractTime"}) {
    SCOPED_TRACE(controller);
    const ModeRow& e = Row(controller);
    DrillScene s;
    ChooseCalmTiming(s, c.button);
    EXPECT_EQ(s.harness.Pref("CalmTiming"), c.stored);
    s.Open(e, 0);
    nb::GameObject* bar = s.Object(e, "TimerParent");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->activeInHierarchy(), c.questionSeconds > 0) << "the bar is shown only while it runs";
    if (c.questionSeconds == 0) {
      // A whole minute on the first question: no time-up, nothing counted, as in Test.
      s.drive.Advance(60);
      EXPECT_EQ(s.Text(e, "ProgressText"), "1/10");
      EXPECT_EQ(s.Text(e, "FalseText"), "0");
      continue;
    }
    // The first segment goes after its stretched wait, not before.
    const double segment = c.questionSeconds / drills::kTimerSegments;
    nb::GameObject* last = bar->Child(bar->ChildCount() - 1)->Child(0);
    s.drive.Advance(segment - 0.05);
    EXPECT_FALSE(last->activeSelf());
    s.drive.Advance(0.1);
    EXPECT_TRUE(last->activeSelf());
    s.drive.Advance(c.questionSeconds - segment - 0.15);
    EXPECT_EQ(s.Text(e, "ProgressText"), "1/10") << "not yet";
    s.drive.Advance(0.2);
    EXPECT_EQ(s.Text(e, "ProgressText"), "2/10");
    EXPECT_EQ(s.Text(e, "FalseText"), "1");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, CalmTiming,
                         testing::Values(CalmCase{"CalmNormal", "Normal", kNormalSeconds},
                                         CalmCase{"CalmSlower", "Slower", 2 * kNormalSeconds},
                                         CalmCase{"CalmOff", "Off", 0}),
                         [](const testing::TestParamInfo<CalmCase>& i) { return std::string(i.param.stored); });

TEST(CalmTimingOff, TheTimeGameStillEndsWithItsResultsOnRightPresses) {
  const ModeRow& e = Row("AdditionTime");
  DrillScene s;
  ChooseCalmTiming(s, "CalmOff");
  s.Open(e, 0);
  for (int q = 1; q <= 10; ++q) {
    s.drive.Advance(20);  // far longer than any bar would have allowed
    std::vector<int> n;
    ASSERT_TRUE(Scan(s.Text(e, "QuestionText"), std::string("#") + drills::OperatorText(e.operation) + "# = #", n));
    const bool holds = drills::Apply(e.operation, n[0], n[1]) == n[2];
    ASSERT_TRUE(s.Tap(e, holds ? "TrueBtn" : "FalseBtn"));
    if (q < 10) s.drive.Advance(0.45);
  }
  EXPECT_EQ(int(s.Status()), game::RowOf(e.module).resultsPanel);
  EXPECT_EQ(s.rt.prefs.GetInt("Correct"), 10);
  EXPECT_EQ(s.rt.prefs.GetInt("Wrong"), 0);
}

}  // namespace
}  // namespace drills_test
