/*
 * Exercises shuffling, weighted spreading, coin tosses and random strings. Where the outcome is
 * determined the tests compare exact lists, and where it is random they compare counts against a
 * tolerance or check what must survive the shuffle. Random sources passed in by the tests have
 * fixed seeds, so those draws repeat from run to run. The last test drives a component through a
 * scene and reads its result from the runtime log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "platform/random/random.hpp"
#include "utilities/randomization/fisher_yates_shuffle.hpp"
#include "utilities/randomization/random_alpha_numeric.hpp"
#include "utilities/randomization/random_fair_coin_toss.hpp"
#include "utilities/randomization/randomization_dither.hpp"
#include "utilities/randomization/shuffle_test.hpp"
#include "world_fixture.hpp"

namespace {

using Pelinor::Utilities::Scripts::RandomAlphaNumeric;
using Pelinor::Utilities::Scripts::Algorithms::Randomization::CoinTossResult;
using Pelinor::Utilities::Scripts::Algorithms::Randomization::RandomFairCoinToss;
using Pelinor::Utilities::Scripts::Algorithms::Randomization::RandomizationDither;
using Pelinor::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;

TEST(FisherYatesShuffle, ShufflesIntoAPermutation) {
  struct Case {
    int n, start;
  };
  nb::RandomSource random(3);
  // A count of -2 leaves the expected list empty, so negative sizes must behave like zero.
  for (const Case c : {Case{5, 10}, Case{0, 0}, Case{1, 7}, Case{-2, 0}, Case{50, -20}}) {
    FisherYatesShuffle s(c.n, c.start);
    std::vector<int> expected;
    for (int i = 0; i < c.n; ++i) expected.push_back(c.start + i);
    // Before shuffling, the list must already be in ascending order: n = 5 from 10 gives 10 to 14.
    EXPECT_EQ(s.ShuffledList, expected);
    s.ShuffleList(random);
    std::vector<int> sorted = s.ShuffledList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected) << c.n;
  }
}

TEST(FisherYatesShuffle, EveryPermutationOfThreeAppearsAboutEquallyOften) {
  std::map<std::vector<int>, int> seen;
  // Three items have 6 orders, so 6000 seeds should give each about 1000. The standard deviation
  // is about 29, which puts the tolerance of 150 at roughly five deviations.
  for (std::uint32_t seed = 0; seed < 6000; ++seed) {
    nb::RandomSource random(seed);
    FisherYatesShuffle s(3);
    s.ShuffleList(random);
    ++seen[s.ShuffledList];
  }
  // An order that never came up has no map entry and the loop below would miss it, so the number
  // of orders is checked first.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [perm, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(RandomizationDither, SpreadsByAccumulatedError) {
  struct Case {
    int n;
    std::vector<int> weights;
    std::vector<int> spread;
  };
  // Weights 5, 1, 1 over 7 slots give index 0 five slots and the others one each, set apart. Equal
  // weights start with the lower index, and all-zero weights fall back to index 0.
  const Case cases[] = {
      {7, {5, 1, 1}, {0, 0, 1, 0, 2, 0, 0}},
      {6, {1, 1}, {0, 1, 0, 1, 0, 1}},
      {3, {0, 0}, {0, 0, 0}},
      {1, {4}, {0}},
      {0, {2, 3}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RandomizationDither::Spread(c.n, c.weights), c.spread);
}

TEST(RandomizationDither, MixingKeepsTheCounts) {
  nb::RandomSource random(11);
  for (int round = 0; round < 50; ++round) {
    // 14 slots are twice the weight sum of 7, so the counts must be exactly 10, 2 and 2 in
    // whatever order.
    const std::vector<int> out = RandomizationDither::Generate(14, {5, 1, 1}, random);
    EXPECT_EQ(out, RandomizationDither::OutputList);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 10);
    EXPECT_EQ(std::count(out.begin(), out.end(), 1), 2);
    EXPECT_EQ(std::count(out.begin(), out.end(), 2), 2);
  }
  EXPECT_TRUE(RandomizationDither::Generate(0, {1}, random).empty());
  EXPECT_TRUE(RandomizationDither::Generate(3, {}, random).empty());
}

TEST(RandomFairCoinToss, BothSidesAboutEquallyOften) {
  nb::RandomSource random(5);
  int heads = 0;
  for (int i = 0; i < 10000; ++i) heads += RandomFairCoinToss::TossACoin(random) == CoinTossResult::Heads;
  // The standard deviation for 10000 fair tosses is 50, so 250 allows five.
  EXPECT_NEAR(heads, 5000, 250);
}

TEST(RandomAlphaNumeric, LengthsAndAlphabets) {
  const std::string digits = RandomAlphaNumeric::GenerateRandomNumeric(6);
  ASSERT_EQ(digits.size(), 6u);
  // The cast matters because isdigit is undefined for negative char values other than EOF.
  for (char c : digits) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
  EXPECT_EQ(RandomAlphaNumeric::GenerateRandomAlpha(0), "");
  EXPECT_EQ(RandomAlphaNumeric::GenerateRandomAlpha(-3), "");
  // Every letter shows up over enough draws, and nothing else does.
  std::mt19937 engine(1);
  const std::string letters = RandomAlphaNumeric::Draw(5000, RandomAlphaNumeric::Letters, engine);
  EXPECT_EQ(std::set<char>(letters.begin(), letters.end()).size(), 52u);
  for (char c : letters) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
}

using ShuffleTestComponent = pelinortest::WorldFixture;

TEST_F(ShuffleTestComponent, LogsTheListBeforeAndAfter) {
  Load([](nb::Scene& s) {
    auto& t = s.CreateObject("Shuffle").AddComponent<Pelinor::Test::Scripts::ShuffleTest>();
    t.N = 4;
    t.StartFrom = 1;
  });
  rt.Tick(1.0 / 60);
  // Guards the size() - 2 index below, which would wrap around on a shorter log.
  ASSERT_GE(rt.log.Lines().size(), 2u);
  const auto& lines = rt.log.Lines();
  EXPECT_EQ(lines[lines.size() - 2].text, "1 , 2 , 3 , 4");
  std::string after = lines.back().text;
  // Comparing sorted characters is enough to prove a permutation here because each number is a
  // single digit.
  std::sort(after.begin(), after.end());
  std::string before = "1 , 2 , 3 , 4";
  std::sort(before.begin(), before.end());
  EXPECT_EQ(after, before);
}

}  // namespace
