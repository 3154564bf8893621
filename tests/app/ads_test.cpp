// Interstitials: pacing over mode and hub entries, unpaced ads on back steps, the failed-load
// path, and the house ad taking all input while it is up.
#include <gtest/gtest.h>

#include "drills/true_or_false/data.hpp"
#include "support/game_harness.hpp"

namespace {

test::HarnessOptions House() {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::House;
  return o;
}

// Closes the ad on screen by its button.
void CloseAd(test::GameHarness& h) { ASSERT_TRUE(h.Tap("CloseAd")) << h.Why(); }

}  // namespace

TEST(Ads, HouseAdLoadsAfterAShortDelayOnTheRuntimeClock) {
  test::GameHarness h(House());
  EXPECT_FALSE(h.ads().interstitial.IsLoaded());
  h.Advance(1.1);
  EXPECT_TRUE(h.ads().interstitial.IsLoaded());
}

TEST(Ads, PacedEntriesShowOnEvenCountsAndBackStepsWheneverLoaded) {
  test::GameHarness h(House());
  h.Advance(1.5);
  h.Tap("GoAdditionHomePanel");

  h.Tap("AdditionHomePanel/Mode1");  // paced request 0: shows
  EXPECT_EQ(h.AdsShown(), 1);
  EXPECT_EQ(h.Panel(), "AdditionPracticePanel");  // the screen change went on under the ad
  CloseAd(h);                                     // asks for the next ad, ready in a second
  h.Back();                                       // unpaced, but nothing loaded yet
  EXPECT_EQ(h.AdsShown(), 1);
  h.Advance(1.5);

  h.Tap("AdditionHomePanel/Mode2");  // paced request 1: never, though one is loaded
  EXPECT_EQ(h.AdsShown(), 1);
  h.Back();  // unpaced: the loaded ad shows
  EXPECT_EQ(h.AdsShown(), 2);
  CloseAd(h);
  h.Back();  // module home to home: asks for none
  h.Tap("GoMoreGamesHomePanel");
  h.Advance(1.5);
  h.Back();  // leaving the hub asks for none either
  EXPECT_EQ(h.AdsShown(), 2);
  h.Tap("GoMoreGamesHomePanel");

  h.Tap("Enter2048Game");  // paced request 2, shared with mode entry: shows
  EXPECT_EQ(h.AdsShown(), 3);
  CloseAd(h);
  h.Back();
  h.Advance(1.5);
  h.Tap("EnterMatchGame");  // paced request 3: never
  EXPECT_EQ(h.AdsShown(), 3);
  EXPECT_EQ(h.Panel(), "MoreGamesMatch");
}

TEST(Ads, SettingPanelsAndModuleHomesNeverAskForAnAd) {
  test::GameHarness h(House());
  h.Advance(1.5);
  h.Tap("GoRootHomePanel");
  h.Tap("RootHomePanel/SettingIcon");
  h.Back();
  h.Back();
  h.Tap("OpenHomeSettingPanel");
  h.Back();
  EXPECT_EQ(h.AdsShown(), 0);
  EXPECT_TRUE(h.ads().interstitial.IsLoaded());
}

TEST(Ads, AFailedLoadIsRetriedByTheNextRequestOnly) {
  test::HarnessOptions o;
  o.ads = nb::AdsMode::Fail;
  test::GameHarness h(o);
  h.Advance(1.5);
  ASSERT_TRUE(h.ads().Interstitial_Flag());
  const int requests = h.ads().Requests();
  h.Advance(5);
  EXPECT_EQ(h.ads().Requests(), requests);  // no timer retries by itself

  h.ads().SetMode(nb::AdsMode::House);  // the network is back
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode1");  // even request: nothing loaded, the flag asks for a new one
  EXPECT_EQ(h.ads().Requests(), requests + 1);
  EXPECT_FALSE(h.ads().Interstitial_Flag());
  EXPECT_EQ(h.AdsShown(), 0);
  EXPECT_EQ(h.Panel(), "AdditionPracticePanel");
  h.Back();  // still loading: nothing
  h.Advance(1.5);
  h.Tap("AdditionHomePanel/Mode2");  // odd request: nothing, though it has loaded
  EXPECT_EQ(h.AdsShown(), 0);
  EXPECT_TRUE(h.ads().interstitial.IsLoaded());
}

TEST(Ads, WithAdsOffNothingEverShows) {
  test::GameHarness h;  // ads off
  h.Advance(3);
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode1");
  h.Back();
  EXPECT_EQ(h.AdsShown(), 0);
  EXPECT_FALSE(h.ads().Interstitial_Flag());
}

TEST(Ads, TheAdTakesEveryPressAndTheBackKeyOnlyClosesIt) {
  test::GameHarness h(House());
  h.Advance(1.5);
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode3");
  ASSERT_TRUE(h.ads().IsShowing());
  EXPECT_TRUE(h.Visible("CloseAd"));
  h.Tap("AdditionDuelPanel/Back");  // under the ad: the blocker takes it
  EXPECT_EQ(h.Panel(), "AdditionDuelPanel");
  EXPECT_TRUE(h.ads().IsShowing());

  const int requests = h.ads().Requests();
  h.Back();  // closes the ad, walks no back step
  EXPECT_FALSE(h.ads().IsShowing());
  EXPECT_FALSE(h.Visible("CloseAd"));
  EXPECT_EQ(h.Panel(), "AdditionDuelPanel");
  EXPECT_EQ(h.ads().Requests(), requests + 1);  // a closed ad asks for the next

  h.Back();  // now the back table
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
}

// An ad over a Time game holds the game still: the bar waits for the child, and nothing under
// the ad is drawn again while it is up.
TEST(Ads, TheGameUnderAnAdHoldsStillAndIsNotDrawn) {
  test::GameHarness h(House());
  h.Advance(1.5);
  h.Tap("GoAdditionHomePanel");
  h.Tap("AdditionHomePanel/Mode6");  // the Time game, a paced entry: the ad shows over it
  ASSERT_TRUE(h.ads().IsShowing());
  h.Advance(0.5);
  const int presents = h.backend().Presents();
  const double question = drills::kSegmentSeconds * drills::kTimerSegments;
  h.Advance(2 * question);  // two questions' time behind the ad
  EXPECT_EQ(h.backend().Presents(), presents) << "a frame was drawn under the ad";
  EXPECT_EQ(h.TextOf("ProgressText"), "1/10");
  CloseAd(h);
  EXPECT_EQ(h.runtime().time.timeScale, 1);
  h.Advance(question - 1.5);  // the whole first question's time is still the child's
  EXPECT_EQ(h.TextOf("ProgressText"), "1/10");
  h.Advance(3);
  EXPECT_EQ(h.TextOf("ProgressText"), "2/10");
}

TEST(Push, TheTokenNeverReachesTheLog) {
  test::HarnessOptions o;
  o.pushToken = "tok-5f3c9a-do-not-log";
  test::GameHarness h(o);
  EXPECT_TRUE(h.LogContains("Received Registration Token: "));
  h.push().Deliver({"teacher@school", "Time for sums!", {{"token", "x"}}});
  EXPECT_TRUE(h.LogContains("Received a new message from: teacher@school"));
  for (const nb::LogLine& line : h.runtime().log.Lines())
    EXPECT_EQ(line.text.find(o.pushToken), std::string::npos) << line.text;
}

TEST(Push, ALeftSceneNoLongerListens) {
  test::GameHarness h;
  EXPECT_EQ(h.push().Subscribers(), 2u);
  h.runtime().LoadScene("Home");
  h.Frames(2);
  EXPECT_EQ(h.push().Subscribers(), 2u);  // the new scene's logger, not both
  h.push().Deliver({"a", "", {}});
}
