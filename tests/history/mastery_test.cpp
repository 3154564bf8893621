// The one rule of how well a fact is known and when it comes back for review.
#include "progress/mastery.hpp"

#include <gtest/gtest.h>

namespace {

using progress::FactState;
constexpr std::int64_t kDay = 86400;

TEST(Mastery, StateFromTheNewestAnswers) {
  struct Case {
    std::vector<bool> recent;  // newest first
    FactState state;
  } cases[] = {
      {{}, FactState::Unseen},
      {{true}, FactState::Shaky},  // once right may be a guess
      {{true, true}, FactState::Known},
      {{true, true, true, false, false}, FactState::Known},  // old slips are forgotten
      {{true, true, false}, FactState::Shaky},
      {{false, true, true, true}, FactState::Shaky},
      {{false}, FactState::Shaky},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::StateOf(c.recent), c.state) << ::testing::PrintToString(c.recent);
}

TEST(Mastery, BoxesClimbWithRightAnswersInARowAndRestLonger) {
  EXPECT_EQ(progress::BoxOf({}), 1);
  EXPECT_EQ(progress::BoxOf({false, true, true}), 1);
  EXPECT_EQ(progress::BoxOf({true, true, false, true}), 3);
  EXPECT_EQ(progress::BoxOf({true, true, true, true, true, true}), 5);
  const std::int64_t seen = 1'700'000'000;
  EXPECT_TRUE(progress::IsDue({false, true}, seen, seen));       // wrong: at once
  EXPECT_FALSE(progress::IsDue({true}, seen, seen + kDay - 1));  // box 2 rests a day
  EXPECT_TRUE(progress::IsDue({true}, seen, seen + kDay));
  EXPECT_FALSE(progress::IsDue({true, true, true, true}, seen, seen + 13 * kDay));  // box 5: two weeks
  EXPECT_TRUE(progress::IsDue({true, true, true, true}, seen, seen + 14 * kDay));
}

}  // namespace
