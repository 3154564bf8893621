// Mode entry from every module home: which screen each mode button opens, the Duel screens'
// scaling, and entries that change nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "app/enter_sub_game.hpp"
#include "support/game_harness.hpp"

namespace {

struct ModuleHome {
  const char* homeButton;            // on the home screen
  const char* homePanel;             // registry object of the module home
  const char* value;                 // its Panel value
  std::array<const char*, 6> modes;  // Panel value opened by Mode1..Mode6
  int duel;                          // 1-based button of the Duel screen, 0 for none
};

const ModuleHome kHomes[] = {
    {"GoAdditionHomePanel",
     "AdditionHomePanel",
     "AdditionHomePanel",
     {"AdditionPracticePanel", "AdditionQuizPanel", "AdditionDuelPanel", "AdditionPlayPanel", "AdditionTestPanel",
      "AdditionTimePanel"},
     3},
    {"GoSubstractionHomePanel",
     "SubstractHomePanel",
     "SubstractionHomePanel",
     {"SubstractionPracticePanel", "SubstractionQuizPanel", "SubstractionDuelPanel", "SubstractionPlayPanel",
      "SubstractionTestPanel", "SubstractionTimePanel"},
     3},
    {"GoMultiplicationHomePanel",
     "MultiplicationHomePanel",
     "MultiplicationHomePanel",
     {"MultiplicationLearnPanel", "MultiplicationPracticePanel", "MultiplicationQuizPanel", "MultiplicationDuelPanel",
      "MultiplicationPlayPanel", "MultiplicationTestPanel"},
     4},
    {"GoDivisionHomePanel",
     "DivisionHomePanel",
     "DivisionHomePanel",
     {"DivisionLearnPanel", "DivisionPracticePanel", "DivisionQuizPanel", "DivisionDuelPanel", "DivisionPlayPanel",
      "DivisionTestPanel"},
     4},
    // Root alternates root and square-root modes: values 41, 44, 42, 45, 43, 46.
    {"GoRootHomePanel",
     "RootHomePanel",
     "RootHomePanel",
     {"RootLearnPanel", "SquareRootLearnPanel", "RootPlayPanel", "SquareRootPlayPanel", "RootPracticePanel",
      "SquareRootPracticePanel"},
     0},
};

// The registry object that shows a Panel value (the Substraction block uses "Substract").
std::string ObjectOf(const std::string& value) {
  return std::string(EnumManager::ObjectNameOf(*EnumManager::PanelFromName(value)));
}

}  // namespace

TEST(ModeEntry, EveryModeButtonOfEveryModuleHomeOpensItsScreen) {
  test::GameHarness h;
  for (const ModuleHome& m : kHomes) {
    ASSERT_TRUE(h.Tap(m.homeButton)) << h.Why();
    ASSERT_EQ(h.Panel(), m.value);
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(std::string(m.homePanel) + " Mode" + std::to_string(n));
      h.Sounds();
      ASSERT_TRUE(h.Tap(std::string(m.homePanel) + "/Mode" + std::to_string(n))) << h.Why();
      const std::string expected = m.modes[size_t(n - 1)];
      EXPECT_EQ(h.Panel(), expected);
      EXPECT_TRUE(h.Visible(ObjectOf(expected)));
      EXPECT_FALSE(h.Visible(m.homePanel));
      EXPECT_EQ(h.Sounds().front(), "click");
      EXPECT_FLOAT_EQ(h.MainCanvasMatch(), n == m.duel ? 1.0f : 0.5f);
      h.Back();
      EXPECT_EQ(h.Panel(), m.value);
      EXPECT_TRUE(h.Visible(m.homePanel));
      EXPECT_FALSE(h.Visible(ObjectOf(expected)));
      EXPECT_FLOAT_EQ(h.MainCanvasMatch(), 0.5f);  // Duel's weight is undone on the way back
    }
    h.Back();
    ASSERT_EQ(h.Panel(), "HomePanel");
  }
}

TEST(ModeEntry, DuelScreensScaleWithHeightOnScreen) {
  test::GameHarness h;
  h.backend().SetScreenSize({1080, 2400});  // a tall phone: width and height ratios differ
  auto scale = [&] {
    h.Frames(1);
    return h.runtime().Find("Canvas")->GetComponent<nb::CanvasScaler>()->scaleFactor;
  };
  h.Tap("GoAdditionHomePanel");
  const float mean = std::sqrt(2400.0f / 1920.0f);  // geometric mean of the two ratios
  EXPECT_FLOAT_EQ(scale(), mean);
  h.Tap("AdditionHomePanel/Mode3");
  EXPECT_FLOAT_EQ(scale(), 2400.0f / 1920.0f);  // height only
  h.Back();
  EXPECT_FLOAT_EQ(scale(), mean);
}

// No button passes these numbers; the operation is what a scene may bind.
TEST(ModeEntry, OutOfRangeOrAwayFromAModuleHomeClicksButChangesNothing) {
  test::GameHarness h;
  h.Tap("GoMultiplicationHomePanel");
  EnterSubGame* enter = h.runtime().Find("GameManager")->GetComponent<EnterSubGame>();
  h.Sounds();
  for (int id : {7, 0, -1}) {
    enter->EnterSub_Game(id);
    EXPECT_EQ(h.Panel(), "MultiplicationHomePanel");
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
  }
  h.Back();
  enter->EnterSub_Game(1);  // on the home screen
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_EQ(h.Sounds(), (std::vector<std::string>{"click"}));
}

// A number no mode button carries, or a call away from a module home, is reported, not played.
TEST(ModeEntry, UnknownEntriesLogAnErrorLine) {
  test::GameHarness h;
  auto errors = [&] {
    int n = 0;
    for (const nb::LogLine& l : h.runtime().log.Lines())
      n += l.level == nb::LogLevel::Error && l.text.find("EnterSub_Game") != std::string::npos ? 1 : 0;
    return n;
  };
  h.Tap("GoDivisionHomePanel");
  EnterSubGame* enter = h.runtime().Find("GameManager")->GetComponent<EnterSubGame>();
  int expected = 0;
  for (int id : {7, 0, -1}) {
    enter->EnterSub_Game(id);
    EXPECT_EQ(errors(), ++expected) << id;
  }
  enter->EnterSub_Game(2);  // a real entry: no error
  EXPECT_EQ(errors(), expected);
  EXPECT_EQ(h.Panel(), "DivisionPracticePanel");
  h.Back();
  h.Back();
  enter->EnterSub_Game(1);  // on the home screen
  EXPECT_EQ(errors(), expected + 1);
  EXPECT_EQ(h.Panel(), "HomePanel");
}
