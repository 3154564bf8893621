// The match game, played through taps: picking pairs in either order, equal answers, the wrong
// flash and the vanishing pair, cleared screens, the clock running out and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/ui/animator.hpp"
#include "support/game_harness.hpp"

namespace {

using Sounds = std::vector<std::string>;

std::string Q(int n) { return "QuestionBtn" + std::to_string(n); }
std::string A(int n) { return "AnswerBtn" + std::to_string(n); }

// The question as a child would read it: "a + b", "a - b", "a x b" or "a ÷ b".
struct Reading {
  int a = 0, b = 0;
  std::string sign;
  int answer = 0;
};

// Stream extraction splits the label at spaces, so "7 x 8" gives a = 7, sign = "x", b = 8 and
// answer = 56. A sign that matches none of the four leaves the answer at 0.
Reading Read(const std::string& label) {
  Reading r;
  std::istringstream in(label);
  in >> r.a >> r.sign >> r.b;
  if (r.sign == "+") r.answer = r.a + r.b;
  if (r.sign == "-") r.answer = r.a - r.b;
  if (r.sign == "x") r.answer = r.a * r.b;
  // The two bytes are the UTF-8 form of the ÷ sign. The zero test keeps a label that did not
  // parse, whose b is 0, from dividing by zero.
  if (r.sign == "\xC3\xB7" && r.b != 0) r.answer = r.a / r.b;
  return r;
}

int AnswerOf(test::GameHarness& h, int question) { return Read(h.TextOf(Q(question))).answer; }

// The shown answer buttons carrying `value` (or, with want = false, any other value).
std::vector<int> AnswersWith(test::GameHarness& h, int value, bool want = true) {
  // Buttons are collected in rising number, so front() is the lowest match. Hidden buttons are
  // skipped, which keeps the answers of pairs already cleared out of the result. The list may be
  // empty, and front() needs at least one entry.
  std::vector<int> found;
  for (int n = 1; n <= 5; ++n)
    if (h.Visible(A(n)) && (h.TextOf(A(n)) == std::to_string(value)) == want) found.push_back(n);
  return found;
}

// The object must exist and carry an Animator, since both pointers are used without a check.
std::string State(test::GameHarness& h, const std::string& name) {
  return h.driver().Find(name)->GetComponent<nb::Animator>()->CurrentState();
}

void Enter(test::GameHarness& h) {
  ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel")) << h.Why();
  ASSERT_TRUE(h.Tap("EnterMatchGame")) << h.Why();
  h.Advance(0.4);  // the buttons grow in
  // Reading the sounds also empties the list, so the tests that follow hear only what they cause
  // themselves.
  h.Sounds();
}

// Clears every pair still shown, question first, and waits for the next screen.
void ClearScreen(test::GameHarness& h) {
  // The answers are looked up afresh for each question. When two questions share an answer, the
  // first one's button has vanished by the time the second is looked up, so front() gives the
  // button that is left.
  for (int n = 1; n <= 5; ++n) {
    if (!h.Visible(Q(n))) continue;
    const std::vector<int> answers = AnswersWith(h, AnswerOf(h, n));
    ASSERT_FALSE(answers.empty()) << "no answer for " << h.TextOf(Q(n));
    ASSERT_TRUE(h.Tap(Q(n))) << h.Why();
    ASSERT_TRUE(h.Tap(A(answers.front()))) << h.Why();
    // A right pair is gone within 0.13 s; waiting less could leave its answer button visible and
    // offer it again to the next question.
    h.Advance(0.15);
  }
  // With the 0.15 s after the last pair this makes 0.65 s, past the half second after which the
  // next screen is dealt.
  h.Advance(0.5);
}

// A multiset drops the button order but keeps duplicates, so two buttons both showing 12 count as
// two.
std::multiset<std::string> AnswerLabels(test::GameHarness& h) {
  std::multiset<std::string> labels;
  for (int n = 1; n <= 5; ++n) labels.insert(h.TextOf(A(n)));
  return labels;
}

}  // namespace

TEST(Match, APairIsPickedInEitherOrderAndOnlyTheFirstPickClicks) {
  struct Order {
    bool questionFirst;
    const char* firstState;  // what the first pick shows
  };
  for (const Order order : {Order{true, "Quebtn"}, Order{false, "ansbtn"}}) {
    SCOPED_TRACE(order.questionFirst ? "question first" : "answer first");
    test::GameHarness h;
    Enter(h);
    const int answer = AnswersWith(h, AnswerOf(h, 3)).front();
    const std::string first = order.questionFirst ? Q(3) : A(answer);
    const std::string second = order.questionFirst ? A(answer) : Q(3);
    // A button of the first pick's own column that is not the pick itself: with the right answer
    // on button 1 it is button 2, otherwise button 1.
    const std::string sameColumn = order.questionFirst ? Q(1) : A(answer == 1 ? 2 : 1);

    ASSERT_TRUE(h.Tap(first));
    EXPECT_EQ(h.Sounds(), Sounds{"click"});
    EXPECT_EQ(State(h, first), order.firstState);
    // The rest of the picked column is locked; the press lands on nothing.
    h.Tap(sameColumn);
    EXPECT_EQ(h.Sounds(), Sounds{});
    EXPECT_EQ(State(h, sameColumn), order.questionFirst ? "default" : "defaultAns");

    ASSERT_TRUE(h.Tap(second));  // the other column stays pressable
    EXPECT_EQ(h.Sounds(), Sounds{"true"});
    EXPECT_TRUE(h.LogContains("right ans"));
    EXPECT_EQ(State(h, Q(3)), "default");
    EXPECT_EQ(State(h, A(answer)), "defaultAns");
    // Together with the next wait this places the vanishing between 0.03 s and 0.13 s after the
    // match.
    h.Advance(0.03);
    EXPECT_TRUE(h.Visible(Q(3))) << "a right pair stays a moment";
    h.Advance(0.1);
    EXPECT_FALSE(h.Visible(Q(3)));
    EXPECT_FALSE(h.Visible(A(answer)));
    EXPECT_TRUE(h.Visible(sameColumn));

    // Both columns are free again: the next pair starts with a click.
    ASSERT_TRUE(h.Tap(sameColumn));
    EXPECT_EQ(h.Sounds(), Sounds{"click"});
  }
}

TEST(Match, AWrongPairFlashesForAFewTenthsAndCostsNothing) {
  test::GameHarness h;
  Enter(h);
  const int right = AnswerOf(h, 2);
  const int wrong = AnswersWith(h, right, false).front();
  const std::string clock = h.TextOf("timetxt");
  const int vibrations = h.Vibrations();

  ASSERT_TRUE(h.Tap(Q(2)));
  ASSERT_TRUE(h.Tap(A(wrong)));
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(h.Sounds(), (Sounds{"click", "false"}));
  EXPECT_EQ(h.Vibrations(), vibrations + 1);
  EXPECT_EQ(State(h, Q(2)), "wrongque");
  EXPECT_EQ(State(h, A(wrong)), "wrongans");
  h.Advance(0.2);
  EXPECT_EQ(State(h, Q(2)), "wrongque");
  // While the pair flashes no other answer can be judged against the same question.
  h.Tap(A(AnswersWith(h, right).front()));
  EXPECT_EQ(h.Sounds(), Sounds{});
  // The message is logged only when the flash ends, so it must still be absent here and present
  // after the next wait.
  EXPECT_FALSE(h.LogContains("wrong ans"));
  // The flash has now run for 0.35 s, so its end lies between 0.2 s and 0.35 s.
  h.Advance(0.15);
  EXPECT_EQ(State(h, Q(2)), "default");
  EXPECT_EQ(State(h, A(wrong)), "defaultAns");
  EXPECT_TRUE(h.LogContains("wrong ans"));
  EXPECT_TRUE(h.Visible(Q(2)));
  EXPECT_TRUE(h.Visible(A(wrong)));
  // The waits since the buttons were tapped open add up to 0.4 + 0.2 + 0.15 = 0.75 s, less than
  // one tick of the clock, so a changed text would mean a penalty.
  EXPECT_EQ(h.TextOf("timetxt"), clock) << "a wrong pair takes no time off";

  // The same question still pairs with its right answer.
  ASSERT_TRUE(h.Tap(Q(2)));
  ASSERT_TRUE(h.Tap(A(AnswersWith(h, right).front())));
  EXPECT_EQ(h.Sounds(), (Sounds{"click", "true"}));
}

TEST(Match, EveryDealtScreenHoldsFourKindsOfQuestionWithTheirAnswersMixed) {
  test::GameHarness h;
  Enter(h);
  std::map<std::string, int> kinds;
  // Forty screens give 200 questions. Clearing one takes about 0.15 x 5 + 0.5 = 1.25 s and earns
  // ten seconds, so the clock does not run out on the way.
  for (int screen = 0; screen < 40; ++screen) {
    std::multiset<std::string> answers;
    for (int n = 1; n <= 5; ++n) {
      const std::string label = h.TextOf(Q(n));
      const Reading r = Read(label);
      SCOPED_TRACE(label);
      ++kinds[r.sign];
      answers.insert(std::to_string(r.answer));
      if (r.sign == "+" || r.sign == "-") {
        EXPECT_TRUE(r.a >= 1 && r.a <= 98);
        EXPECT_TRUE(r.b >= 1 && r.b <= 98);
        if (r.sign == "-") {
          // With both numbers at least 1, a = 1 has no smaller b to take away; 1 - 1 = 0 is the
          // one allowed case of equal numbers.
          EXPECT_TRUE(r.b < r.a || (r.a == 1 && r.b == 1)) << "never below zero";
        }
      } else if (r.sign == "x") {
        EXPECT_TRUE(r.a >= 1 && r.a <= 19 && r.b >= 1 && r.b <= 9);
      } else {
        ASSERT_EQ(r.sign, "\xC3\xB7");
        // This has to be fatal: with b = 0 the remainder on the next line would be undefined.
        ASSERT_TRUE(r.b >= 1 && r.b <= 9);
        EXPECT_EQ(r.a % r.b, 0) << "divides exactly";
        EXPECT_TRUE(r.answer >= 1 && r.answer <= 19);
      }
    }
    // Compared before the screen is cleared, while all five labels belong to the questions just
    // read.
    EXPECT_EQ(AnswerLabels(h), answers);
    ClearScreen(h);
  }
  EXPECT_EQ(kinds.size(), 4u);
  for (const auto& [sign, count] : kinds) EXPECT_GT(count, 20) << sign;
}

TEST(Match, TwoEqualAnswersEachMatchEitherQuestion) {
  test::GameHarness h;
  Enter(h);
  // Deal screens until two questions share their answer.
  int first = 0, second = 0;
  // Zero means not found, as the buttons count from 1. Setting `first` ends all three loops and
  // also skips ClearScreen, so the screen that was found stays whole.
  for (int screen = 0; screen < 300 && !first; ++screen) {
    for (int i = 1; i <= 5 && !first; ++i)
      for (int j = i + 1; j <= 5 && !first; ++j)
        if (AnswerOf(h, i) == AnswerOf(h, j)) first = i, second = j;
    if (!first) ClearScreen(h);
  }
  ASSERT_NE(first, 0) << "no screen with two equal answers";
  const std::vector<int> equal = AnswersWith(h, AnswerOf(h, first));
  // Both entries are indexed below, so the test cannot go on with fewer.
  ASSERT_EQ(equal.size(), 2u);
  // Drops the clicks and matches of the screens cleared during the search.
  h.Sounds();
  // The second question takes the first equal button, answer first; then the first question
  // takes the other one, question first.
  ASSERT_TRUE(h.Tap(A(equal[0])));
  ASSERT_TRUE(h.Tap(Q(second)));
  EXPECT_EQ(h.Sounds(), (Sounds{"click", "true"}));
  h.Advance(0.15);
  ASSERT_TRUE(h.Tap(Q(first)));
  ASSERT_TRUE(h.Tap(A(equal[1])));
  EXPECT_EQ(h.Sounds(), (Sounds{"click", "true"}));
  h.Advance(0.15);
  for (const std::string& gone : {Q(first), Q(second), A(equal[0]), A(equal[1])}) EXPECT_FALSE(h.Visible(gone)) << gone;
}

// The first four pairs of a screen, each with the first answer button showing its answer.
static void ClearFirstFourPairs(test::GameHarness& h) {
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(h.Tap(Q(n)));
    ASSERT_TRUE(h.Tap(A(AnswersWith(h, AnswerOf(h, n)).front())));
    // The pair must vanish before the next lookup, or an equal answer could find the used button
    // again.
    h.Advance(0.15);
  }
}

TEST(Match, AClearedScreenAddsAPointAndTenSecondsHalfASecondAfterItsLastPair) {
  test::GameHarness h;
  Enter(h);
  // A fatal assertion returns only from the helper it stands in; this wrapper makes the test stop
  // as well.
  ASSERT_NO_FATAL_FAILURE(ClearFirstFourPairs(h));
  ASSERT_TRUE(h.Tap(A(AnswersWith(h, AnswerOf(h, 5)).front())));
  ASSERT_TRUE(h.Tap(Q(5)));
  const int clock = std::stoi(h.TextOf("timetxt"));
  h.Advance(0.4);
  EXPECT_FALSE(h.Visible(Q(1)));
  EXPECT_EQ(h.TextOf("level"), "0");
  // The best score is still unset while the screen waits to be counted. It is written when the
  // level goes up, not at the end of the game.
  EXPECT_EQ(h.Pref("MatchBestScore"), "");
  h.Advance(0.15);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(h.Visible(Q(n)) && h.Visible(A(n))) << n;
  EXPECT_EQ(State(h, Q(1)), "default");
  EXPECT_EQ(h.TextOf("level"), "1");
  EXPECT_EQ(h.Pref("MatchBestScore"), "1");
  // The bonus shows at the clock's next tick.
  const std::string shown = h.TextOf("timetxt");
  while (h.TextOf("timetxt") == shown) h.Frames(1);
  // One tick takes a second off and brings in the bonus: a clock showing 58 goes to 58 - 1 + 10 =
  // 67.
  EXPECT_EQ(std::stoi(h.TextOf("timetxt")), std::stoi(shown) - 1 + 10);
  EXPECT_LE(std::stoi(shown), clock);
}

TEST(Match, AScreenClearedWithThreeSecondsLeftPlaysOnUntilTheClockReachesZero) {
  test::GameHarness h;
  Enter(h);
  while (h.TextOf("timetxt") != "3") h.Frames(1);
  // Clearing takes about 1.25 s of the three that are left, so the bonus arrives before time is
  // up.
  ClearScreen(h);
  EXPECT_EQ(h.Panel(), "MoreGamesMatch");
  // About 4.25 s have now passed since the clock showed 3, so without the bonus the game would be
  // over. The ten seconds below bring it to 14.25 s, past the 3 + 10 available.
  h.Advance(3.0);
  EXPECT_FALSE(h.Visible("MatchWinPanel")) << "ten seconds more";
  h.Advance(10.0);
  EXPECT_TRUE(h.Visible("MatchWinPanel"));
  EXPECT_EQ(h.TextOf("score"), "Score = 1");
}

TEST(Match, TheClockRunsOutToTheResultsWithTheBestScoreAndRestartPlaysAgain) {
  test::GameHarness h;
  Enter(h);
  EXPECT_EQ(h.TextOf("timetxt"), "60");
  // Enter already used 0.4 s, so this reaches 58.4 s, and the two seconds below reach 60.4 s.
  h.Advance(58.0);
  EXPECT_FALSE(h.Visible("MatchWinPanel"));
  EXPECT_EQ(h.Panel(), "MoreGamesMatch");
  h.Advance(2.0);
  ASSERT_TRUE(h.Visible("MatchWinPanel"));
  EXPECT_EQ(h.TextOf("timetxt"), "0");
  EXPECT_EQ(h.Panel(), "MoreGamesMatchWinPanel");
  EXPECT_EQ(h.Sounds(), Sounds{"levelcomplete"});
  EXPECT_EQ(h.TextOf("score"), "Score = 0");
  EXPECT_EQ(h.TextOf("bestScore"), "Best Score = 0");
  EXPECT_EQ(h.Pref("MatchBestScore"), "") << "a game with no screen leaves the best alone";

  struct Game {
    int screens;
    const char* score;
    const char* best;
  };
  // Both games share one harness, and the better one comes first, so the second shows that a lower
  // score leaves the stored best at 2.
  for (const Game g : {Game{2, "Score = 2", "Best Score = 2"}, Game{1, "Score = 1", "Best Score = 2"}}) {
    SCOPED_TRACE(g.score);
    h.Sounds();
    ASSERT_TRUE(h.Tap("Restart")) << h.Why();
    EXPECT_EQ(h.Sounds(), Sounds{"click"});
    EXPECT_EQ(h.Panel(), "MoreGamesMatch");
    EXPECT_FALSE(h.Visible("MatchWinPanel"));
    EXPECT_EQ(h.TextOf("timetxt"), "60");
    h.Advance(0.4);
    for (int s = 0; s < g.screens; ++s) ClearScreen(h);
    h.Sounds();
    // Long enough for the full clock with its bonuses: two screens allow 60 + 20 = 80 s, and this
    // waits 81 s.
    h.Advance(61.0 + 10.0 * g.screens);
    ASSERT_TRUE(h.Visible("MatchWinPanel"));
    EXPECT_EQ(h.TextOf("score"), g.score);
    EXPECT_EQ(h.TextOf("bestScore"), g.best);
    EXPECT_EQ(h.Pref("MatchBestScore"), "2");
  }
}

TEST(Match, AScreenClearedInTheLastHalfSecondStillCountsOnTheResults) {
  test::GameHarness h;
  Enter(h);
  ASSERT_NO_FATAL_FAILURE(ClearFirstFourPairs(h));
  while (h.TextOf("timetxt") != "1") h.Frames(1);
  // The last pair falls about 0.3 s before zero, so the time runs out inside the half second
  // before the screen would normally count.
  h.Advance(0.7);
  ASSERT_TRUE(h.Tap(Q(5)));
  ASSERT_TRUE(h.Tap(A(AnswersWith(h, AnswerOf(h, 5)).front())));
  h.Advance(0.4);
  ASSERT_TRUE(h.Visible("MatchWinPanel"));
  EXPECT_EQ(h.TextOf("score"), "Score = 1");
  EXPECT_EQ(h.TextOf("bestScore"), "Best Score = 1");
  EXPECT_EQ(h.Pref("MatchBestScore"), "1");
  // Passes the moment at which the next screen was due, to show that nothing is added behind the
  // results.
  h.Advance(1.0);
  EXPECT_EQ(h.TextOf("timetxt"), "0") << "no bonus after the time is up";
  EXPECT_TRUE(h.Visible("MatchWinPanel"));
}

TEST(Match, TheBackKeyLeavesForTheHubAndComingBackStartsANewGame) {
  struct From {
    const char* name;
    double play;  // seconds played before the back key
    const char* panel;
  };
  // The cleared screen raises the clock to 70 s in total, so 71 s of play ends on the results,
  // while 5 s stays on the board.
  for (const From f : {From{"board", 5.0, "MoreGamesMatch"}, From{"results", 71.0, "MoreGamesMatchWinPanel"}}) {
    SCOPED_TRACE(f.name);
    test::GameHarness h;
    Enter(h);
    ClearScreen(h);
    // Leaves a question picked without an answer, so that leaving and coming back has a pending
    // pick to drop.
    ASSERT_TRUE(h.Tap(Q(1)));
    h.Advance(f.play);
    EXPECT_EQ(h.Panel(), f.panel);
    h.Back();
    EXPECT_EQ(h.Panel(), "MoreGamesHomePanel");
    EXPECT_FALSE(h.Visible("MatchCanvas"));
    EXPECT_TRUE(h.Visible("MoreGamesHomePanel"));
    h.Advance(20.0);  // nothing runs while the game is away
    ASSERT_TRUE(h.Tap("EnterMatchGame"));
    EXPECT_EQ(h.Panel(), "MoreGamesMatch");
    EXPECT_FALSE(h.Visible("MatchWinPanel"));
    EXPECT_EQ(h.TextOf("timetxt"), "60");
    // The level text still holds the screen cleared before leaving, while the score checked at the
    // end starts again from 0.
    EXPECT_EQ(h.TextOf("level"), "1");
    h.Advance(0.4);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(State(h, Q(n)), "default") << n;
    h.Sounds();
    ASSERT_TRUE(h.Tap(Q(2)));
    // A leftover pick of question 1 would have kept the question column locked, and this tap would
    // have been silent.
    EXPECT_EQ(h.Sounds(), Sounds{"click"}) << "no pick is left over";
    h.Advance(62.0);
    EXPECT_EQ(h.TextOf("score"), "Score = 0");
  }
}
