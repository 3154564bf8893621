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

TEST(Mastery, ReviewAsksDueFactsLowestBoxFirstThenShakyAndLeavesKnownOut) {
  const std::int64_t now = 1'700'000'000;
  auto fact = [](int a, std::vector<bool> recent, std::int64_t lastSeen) {
    return history::FactRecord{a, 1, std::move(recent), lastSeen};
  };
  // In the store's order (by operands); what each one is, and so where it goes, on the right.
  const std::vector<history::FactRecord> facts{
      fact(1, {true, true, true}, now - 1 * kDay),         // known, box 4, rests a week: out
      fact(2, {true}, now - 2 * kDay),                     // box 2, a day overdue
      fact(3, {false, true}, now - 1 * kDay),              // box 1, due at once, a day ago
      fact(4, {true}, now - 9 * kDay),                     // box 2, eight days overdue
      fact(5, {false}, now - 5 * kDay),                    // box 1, five days ago
      fact(6, {true, false}, now - 3600),                  // shaky, box 2, not due for a day
      fact(7, {true, true, true, true}, now - 20 * kDay),  // box 5, six days overdue
      fact(8, {true, true, false}, now - 10 * kDay),       // shaky, box 3: due
      fact(9, {true, false}, now - 7200),                  // shaky, box 2, seen before fact 6
  };
  auto firsts = [](const std::vector<history::FactRecord>& order) {
    std::vector<int> out;
    for (const history::FactRecord& f : order) out.push_back(f.operand1);
    return out;
  };
  EXPECT_EQ(firsts(progress::ReviewOrder(facts, now, 10)), (std::vector<int>{5, 3, 4, 2, 8, 7, 9, 6}));
  EXPECT_EQ(firsts(progress::ReviewOrder(facts, now, 3)), (std::vector<int>{5, 3, 4}));
  EXPECT_TRUE(progress::ReviewOrder({}, now, 10).empty());
}

}  // namespace
