/*
 * Walks one short path from a fresh start: the home screen with music, the addition menu, its
 * first mode, then one step back.
 */
#include <gtest/gtest.h>

#include "support/game_harness.hpp"

TEST(Smoke, HomeStarts) {
  test::GameHarness h;
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_TRUE(h.Visible("HomePanel"));
  EXPECT_TRUE(h.MusicPlaying());
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel")) << h.Why();
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
  ASSERT_TRUE(h.Tap("AdditionHomePanel/Mode1")) << h.Why();
  EXPECT_EQ(h.Panel(), "AdditionPracticePanel");
  h.Back();
  EXPECT_EQ(h.Panel(), "AdditionHomePanel");
}
