// The shell's keys on the real game: Ctrl+Q is the exit dialog's Quit from any screen, and a
// scripted or controlled run ends with "ok quit" when the game quits (ExitYes or Ctrl+Q).
#include <gtest/gtest.h>

#include <sstream>

#include "automation/script.hpp"
#include "support/game_harness.hpp"

namespace {

using nb::Key;

TEST(ShellKeys, CtrlQQuitsFromAnyScreenAsTheExitDialogsQuitDoes) {
  const struct {
    const char* where;
    std::vector<const char*> taps;
  } cases[] = {
      {"HomePanel", {}},
      {"GameExitPanel", {"OpenExitPanel"}},
      {"DivisionPracticePanel", {"GoDivisionHomePanel", "DivisionHomePanel/Mode2"}},
      {"MultiplicationDuelPanel", {"GoMultiplicationHomePanel", "MultiplicationHomePanel/Mode4"}},
      {"MoreGamesHomePanel", {"GoMoreGamesHomePanel"}},
  };
  for (const auto& c : cases) {
    test::GameHarness h;
    for (const char* t : c.taps) ASSERT_TRUE(h.Tap(t)) << c.where << ": " << t << ": " << h.Why();
    h.Advance(1.2);
    ASSERT_EQ(h.Panel(), c.where);
    h.Sounds();
    h.Key(Key::Q);  // Q alone is a Duel key, never quit
    h.Key(Key::Q, nb::kAlt);
    EXPECT_FALSE(h.runtime().device.QuitRequested()) << c.where;
    h.Sounds();
    h.Key(Key::Q, nb::kCtrl);
    EXPECT_TRUE(h.runtime().device.QuitRequested()) << c.where;
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"}) << c.where << ": the Quit button's click";
  }
}

// --control and --script stop as the game does: the command that quit answers "ok quit" and
// nothing after it runs; the run's exit code is 0.
TEST(ShellKeys, ScriptedRunsEndWhenTheGameQuits) {
  const struct {
    const char* how;
    const char* lines;
    const char* replies;
  } cases[] = {
      {"ExitYes", "tap OpenExitPanel\ntap ExitYes\ntap OpenExitPanel\n", "ok\nok quit\n"},
      {"Ctrl+Q", "panel\nkey Ctrl+Q\npanel\n", "ok HomePanel\nok quit\n"},
      {"ctrl+q", "key ctrl+q\n", "ok quit\n"},
      {"Q", "key Q\nkey Shift+Tab\npanel\n", "ok\nok\nok HomePanel\n"},
  };
  for (const auto& c : cases) {
    for (bool control : {true, false}) {
      test::GameHarness h;
      automation::GameQueries q;
      q.panel = [&h] { return h.Panel(); };
      automation::ScriptSession session(h.runtime(), q);
      std::istringstream in(c.lines);
      std::ostringstream out, err;
      const int code = control ? session.RunControl(in, out) : session.RunScript(in, out, err);
      EXPECT_EQ(code, 0) << c.how;
      EXPECT_EQ(out.str(), c.replies) << c.how << (control ? " --control" : " --script");
      EXPECT_EQ(err.str(), "") << c.how;
    }
  }
}

}  // namespace
