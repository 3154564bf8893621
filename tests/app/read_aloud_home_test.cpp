// Read-aloud outside the drills: the grown-up gate reads its instruction as it opens and goes
// quiet when it closes; the home settings' switch turns the ReadAloud setting on and off.
#include <gtest/gtest.h>

#include "gate_helpers.hpp"
#include "support/game_harness.hpp"

namespace {

TEST(ReadAloudHome, TheGateReadsItsInstructionAndClosingSilencesIt) {
  for (const char* close : {"back", "GateClose"}) {
    SCOPED_TRACE(close);
    test::GameHarness h;
    ASSERT_TRUE(h.Tap("RateGame"));
    ASSERT_TRUE(h.Visible("GrownUpGate"));
    const auto& speech = h.backend().SpeechRecorder();
    EXPECT_EQ(speech.Current(), (std::vector<nb::Utterance>{{h.TextOf("GateQuestion"), "en"}}));
    EXPECT_EQ(h.TextOf("GateQuestion"), "Tap " + NumberInWords(test::Gate(h).Answer()));
    if (std::string(close) == "back")
      h.Back();
    else
      ASSERT_TRUE(h.Tap(close));
    EXPECT_FALSE(h.Visible("GrownUpGate"));
    EXPECT_TRUE(speech.Current().empty());
    EXPECT_EQ(speech.Stops(), 1);
  }
}

TEST(ReadAloudHome, TheSettingsSwitchTurnsReadingOnAndOff) {
  test::GameHarness h;
  EXPECT_EQ(h.Pref("ReadAloud"), "");  // off until a grown-up turns it on
  ASSERT_TRUE(h.Tap("OpenHomeSettingPanel"));
  EXPECT_TRUE(h.Visible("ReadAloudOffBtn"));
  EXPECT_FALSE(h.Visible("ReadAloudOnBtn"));
  ASSERT_TRUE(h.Tap("ReadAloud"));
  EXPECT_EQ(h.Pref("ReadAloud"), "1");
  EXPECT_TRUE(h.Visible("ReadAloudOnBtn"));
  ASSERT_TRUE(h.Tap("ReadAloud"));
  EXPECT_EQ(h.Pref("ReadAloud"), "0");
  EXPECT_TRUE(h.Visible("ReadAloudOffBtn"));
  // Music and Sound are untouched by it.
  EXPECT_EQ(h.Pref("Music"), "");
  EXPECT_EQ(h.Pref("Sound"), "");
}

}  // namespace
