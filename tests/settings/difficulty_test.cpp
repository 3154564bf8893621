// The level icon and setting panel of every module: stored, shown after closing, kept across a
// restart, and robust to texts the game never writes.
#include <gtest/gtest.h>

#include "platform/runtime/runtime.hpp"
#include "settings/difficulty_checker.hpp"
#include "support/game_harness.hpp"

namespace {

// Runs the same checks over the five modules by walking a table of object names and preference
// keys. A test enters a module by its button, opens the setting panel from the icon, picks a
// level, and compares three things: the stored text, the indicator in the panel and the digit on
// the icon. The stored text changes at once, the digit only when the home panel is shown again.
// Tests go back to the main screen before entering the next module.
struct Module {
  const char* button;
  const char* home;
  const char* setting;
  const char* key;
};
// The names must match the game's objects and keys letter for letter, uneven spellings included.
// The order matters too: other tests pair these rows with their own lists by index.
const Module kModules[] = {
    {"GoAdditionHomePanel", "AdditionHomePanel", "AdditionSettingPanel", "AdditionDifficulty"},
    {"GoSubstractionHomePanel", "SubstractHomePanel", "SubstractSettingPanel", "SubstractionDifficulty"},
    {"GoMultiplicationHomePanel", "MultiplicationHomePanel", "MultiplicationSettingPanel", "MultiplicationDifficulty"},
    {"GoDivisionHomePanel", "DivisionHomePanel", "DivisionSettingPanel", "DivisionDifficulty"},
    {"GoRootHomePanel", "RootHomePanel", "RootSettingPanel", "RootDifficulty"},
};

// The path starts at the module's home panel because each module has a SettingIcon of the same
// name.
std::string Digit(test::GameHarness& h, const Module& m) {
  return h.TextOf(std::string(m.home) + "/SettingIcon/DiffText");
}

// Is the panel's indicator over the named option?
bool IndicatorOn(test::GameHarness& h, const Module& m, const std::string& option) {
  const std::string panel = m.setting;
  nb::GameObject* ring = h.driver().Find(panel + "/DiffiIndiIcon");
  nb::GameObject* at = h.driver().Find(panel + "/" + option);
  // A missing object makes the check fail instead of crashing the run.
  if (!ring || !at) return false;
  const nb::Vec2 a = h.runtime().PlacementOf(*ring).CenterPixels(), b = h.runtime().PlacementOf(*at).CenterPixels();
  return a.x == b.x && a.y == b.y;
}

}  // namespace

TEST(Difficulty, FreshInstallShowsEasyEverywhere) {
  test::GameHarness h;
  for (const Module& m : kModules) {
    SCOPED_TRACE(m.home);
    h.Tap(m.button);
    EXPECT_EQ(Digit(h, m), "1");
    h.Tap(std::string(m.home) + "/SettingIcon");
    EXPECT_TRUE(h.Visible(m.setting));
    EXPECT_TRUE(IndicatorOn(h, m, "Easy"));
    // The first step back closes the setting panel, the second leaves the module, so the next
    // button can be reached.
    h.Back();
    h.Back();
  }
}

TEST(Difficulty, EachModuleStoresItsLevelShowsItAfterClosingAndKeepsItAcrossARestart) {
  const test::TempFolder folder;
  // Both lists run parallel to kModules; Easy shows as 1, Medium as 2 and Hard as 3.
  const char* chosen[] = {"Medium", "Hard", "Easy", "Hard", "Medium"};
  const char* digits[] = {"2", "3", "1", "3", "2"};
  {
    test::GameHarness h(folder.Options());
    for (size_t i = 0; i < std::size(kModules); ++i) {
      const Module& m = kModules[i];
      SCOPED_TRACE(m.home);
      h.Tap(m.button);
      h.Tap(std::string(m.home) + "/SettingIcon");
      h.Sounds();
      ASSERT_TRUE(h.Tap(std::string(m.setting) + "/" + chosen[i])) << h.Why();
      EXPECT_EQ(h.Sounds(), std::vector<std::string>{"click"});
      EXPECT_EQ(h.Pref(m.key), chosen[i]);
      EXPECT_TRUE(IndicatorOn(h, m, chosen[i]));
      EXPECT_EQ(Digit(h, m), "1");  // the icon changes when the panel closes
      // Odd modules close by the panel's button, even ones by the back key: both refresh it.
      if (i % 2) {
        ASSERT_TRUE(h.Tap(std::string(m.setting) + "/Close")) << h.Why();
      } else {
        h.Back();
      }
      // The second module's home panel is reported under a name that differs from the object name
      // in the table.
      EXPECT_EQ(h.Panel(), i == 1 ? "SubstractionHomePanel" : m.home);
      EXPECT_FALSE(h.Visible(m.setting));
      EXPECT_EQ(Digit(h, m), digits[i]);
      h.Back();
    }
  }
  test::GameHarness h(folder.Options());
  for (size_t i = 0; i < std::size(kModules); ++i) {
    const Module& m = kModules[i];
    SCOPED_TRACE(m.home);
    h.Tap(m.button);
    // Read before any setting panel is opened, so the digit can only come from the stored level.
    EXPECT_EQ(Digit(h, m), digits[i]);
    EXPECT_EQ(h.Pref(m.key), chosen[i]);
    h.Back();
  }
}

// No button passes these; any index but 1 and 2 means Hard.
TEST(Difficulty, AnyOtherIndexStoresHard) {
  // A new game for each index, so a Hard stored by the previous round cannot pass for this one.
  for (int index : {0, 3, 4, -1}) {
    test::GameHarness h;
    h.Tap("GoDivisionHomePanel");
    h.Tap("DivisionHomePanel/SettingIcon");
    // Only an index is passed: the level goes to the module whose setting panel is open, here
    // division.
    DifficultyChecker::Instance->ChangeDifficulty(index);
    EXPECT_EQ(h.Pref("DivisionDifficulty"), "Hard") << index;
  }
}

TEST(Difficulty, AnUnknownStoredLevelLeavesTheIconAsItWas) {
  test::GameHarness h;
  h.Tap("GoAdditionHomePanel");
  h.Back();
  h.runtime().prefs.SetString("AdditionDifficulty", "easy");  // wrong case: not a level
  h.Tap("GoAdditionHomePanel");
  EXPECT_EQ(h.TextOf("AdditionHomePanel/SettingIcon/DiffText"), "1");
  h.runtime().prefs.SetString("AdditionDifficulty", "Medium");
  h.Back();
  h.Tap("GoAdditionHomePanel");
  EXPECT_EQ(h.TextOf("AdditionHomePanel/SettingIcon/DiffText"), "2");
  h.runtime().prefs.SetString("AdditionDifficulty", "Extreme");
  h.Back();
  h.Tap("GoAdditionHomePanel");
  // Stays at 2 from the visit before rather than falling back to 1, which shows that an unknown
  // text is ignored and not read as Easy.
  EXPECT_EQ(h.TextOf("AdditionHomePanel/SettingIcon/DiffText"), "2");
}
