// The results panel reads the three keys the ending game wrote, each time it is shown.
#include <gtest/gtest.h>

#include "support/game_harness.hpp"

namespace {

// What a finished game does: write the keys, then show its module's results panel.
void FinishGame(test::GameHarness& h, const std::string& panel, const std::string& kind, int correct, int wrong) {
  h.runtime().prefs.SetInt("Correct", correct);
  h.runtime().prefs.SetInt("Wrong", wrong);
  h.runtime().prefs.SetString("SingleOrDual", kind);
  // Activation comes last because the panel reads the keys as it is shown; activated first, it
  // would show the numbers of the game before.
  h.driver().Find(panel)->SetActive(true);
}

}  // namespace

TEST(Results, LinesFollowTheKindOfTheLastGame) {
  struct Case {
    const char* panel;
    const char* kind;
    int correct, wrong;
    const char* right;
    // The expected text of WrongAnsText; the field before it holds that of RightAnsText.
    const char* second;
  };
  const Case cases[] = {
      {"AdditionGameOverPanel", "Single", 7, 3, "Correct = 7", "Wrong = 3"},
      {"MultiplicationGameOverPanel", "Duel", 4, 6, "Player 1 = 4", "Player 2 = 6"},
      {"DivisionGameOverPanel", "Duel", 5, -1, "Player 1 = 5", "Player 2 = -1"},
      {"RootGameOverPanel", "Single", 10, 0, "Correct = 10", "Wrong = 0"},
      {"SubstractGameOverPanel", "", 2, 8, "Player 1 = 2", "Player 2 = 8"},  // anything but "Single"
  };
  test::GameHarness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // Discards the clips heard so far, so the check below sees only what this row's panel starts.
    h.Sounds();
    EXPECT_EQ(h.driver().Find(c.panel)->FindChild("Card"), nullptr) << "the card is built when a game first ends";
    FinishGame(h, c.panel, c.kind, c.correct, c.wrong);
    EXPECT_EQ(h.TextOf(std::string(c.panel) + "/RightAnsText"), c.right);
    EXPECT_EQ(h.TextOf(std::string(c.panel) + "/WrongAnsText"), c.second);
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"levelcomplete"});
    EXPECT_TRUE(h.Visible(std::string(c.panel) + "/Restart"));
    // One harness serves the whole table, so this panel is hidden before the next row opens its
    // own.
    h.driver().Find(c.panel)->SetActive(false);
  }
}

// Shows the panel without FinishGame, on a fresh folder: absent numbers read 0, and an absent kind
// is not "Single", so the two-player labels appear.
TEST(Results, MissingKeysReadAsZeroAndTwoPlayerLabels) {
  test::GameHarness h;
  h.driver().Find("AdditionGameOverPanel")->SetActive(true);
  EXPECT_EQ(h.TextOf("AdditionGameOverPanel/RightAnsText"), "Player 1 = 0");
  EXPECT_EQ(h.TextOf("AdditionGameOverPanel/WrongAnsText"), "Player 2 = 0");
}

TEST(Results, WithSoundOffTheLinesAreWrittenInSilence) {
  test::GameHarness h;
  h.Tap("OpenHomeSettingPanel");
  h.Tap("Sound");
  // Drops any clip the two taps started, one of them possibly before the sound went off.
  h.Sounds();
  FinishGame(h, "AdditionGameOverPanel", "Single", 9, 1);
  EXPECT_EQ(h.TextOf("AdditionGameOverPanel/RightAnsText"), "Correct = 9");
  EXPECT_EQ(h.Sounds(), std::vector<std::string>{});
}

TEST(Results, TheBackButtonOnTheCardLeadsToTheModuleHome) {
  test::GameHarness h;
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode1");
  FinishGame(h, "AdditionGameOverPanel", "Single", 7, 3);
  // FinishGame writes the keys and shows the panel but leaves the status alone, and Panel() reads
  // that status, so the test sets it by hand.
  EnumManager::Instance->Panel_Status = EnumManager::AdditionGameOverPanel;
  // The panel opens under the finger that answered last: quick taps right after do nothing.
  ASSERT_TRUE(h.Tap("AdditionGameOverPanel/Back")) << h.Why();
  // Tap returned true although the panel stayed: its result tells that the tap was delivered, not
  // that the button acted.
  EXPECT_EQ(h.Panel(), "AdditionGameOverPanel");
  // Moves the manual clock past the time in which the new panel ignores taps; the same tap then
  // works.
  h.Advance(0.6);
  ASSERT_TRUE(h.Tap("AdditionGameOverPanel/Back")) << h.Why();
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
  EXPECT_FALSE(h.Visible("AdditionGameOverPanel"));
  EXPECT_FALSE(h.Visible("AdditionPracticePanel"));
}
