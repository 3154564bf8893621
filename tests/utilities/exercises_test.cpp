/*
 * Feeds small tables of inputs and expected results to the number, search and sorting exercises,
 * mostly by calling their static functions directly. One test instead runs the binary conversion
 * as a component in a loaded scene, because its result also goes to the runtime's log. Quick sort
 * is checked against std::sort on generated arrays as well, since a few fixed cases say little
 * about repeated values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "utilities/exercises/counting_sort_integer.hpp"
#include "utilities/exercises/decimal_to_binary.hpp"
#include "utilities/exercises/optimised_array_search_function.hpp"
#include "utilities/exercises/quick_sort_integer.hpp"
#include "utilities/exercises/sort_test.hpp"
#include "world_fixture.hpp"

namespace {

TEST(DecimalToBinary, DigitsAndLongestGap) {
  struct Case {
    std::int64_t value;
    const char* digits;
    int gap;
  };
  // Digits run from the lowest bit up, so 6 (110 in binary) gives "011". A gap counts only between
  // two ones: "00101" has gap 1, not 2, and 529 has runs of 3 and 4 zeros, so 4.
  const Case cases[] = {{6, "011", 0}, {9, "1001", 2}, {529, "1000100001", 4},  {20, "00101", 1}, {1, "1", 0},
                        {0, "", 0},    {-5, "", 0},    {1041, "10001000001", 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalToBinary::ReversedBinaryDigits(c.value), c.digits) << c.value;
    // Takes the expected digits rather than the output of the call above, so a failure in one
    // function does not show up in the other.
    EXPECT_EQ(DecimalToBinary::LongestBinaryGap(c.digits), c.gap) << c.value;
  }
}

using DecimalToBinaryComponent = pelinortest::WorldFixture;

TEST_F(DecimalToBinaryComponent, ConvertLogsDigitsThenGap) {
  DecimalToBinary* d = nullptr;
  Load([&](nb::Scene& s) { d = &s.CreateObject("D").AddComponent<DecimalToBinary>(); });
  d->Decimal = 9;
  d->Convert();
  EXPECT_EQ(d->Binary, "1001");
  const auto& lines = rt.log.Lines();
  // Indexing two from the end needs at least two lines, so the test stops here if there are fewer.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].text, "1001");
  EXPECT_EQ(lines.back().text, "Max Binary Gap = 2");
}

TEST(Optimised_ArraySearchFunction, SmallestMissingPositive) {
  struct Case {
    std::vector<int> a;
    int missing;
  };
  const Case cases[] = {{{1, 3, 6, 4, 1, 2}, 5}, {{-1, -3}, 1}, {{}, 1}, {{1, 2, 3}, 4}, {{2, 2, 2}, 1}};
  for (const Case& c : cases) EXPECT_EQ(Optimised_ArraySearchFunction::solution(c.a), c.missing);
}

TEST(CountingSort_Integer, SortsInRangeAndLeavesOutTheRest) {
  struct Case {
    std::vector<int> a;
    int min, max;
    std::vector<int> sorted;
    int skipped;
  };
  const Case cases[] = {
      {{3, -2, 3, 0}, -5, 5, {-2, 0, 3, 3}, 0},
      {{5, -6, 4, -5, 100}, -5, 5, {-5, 4}, 3},  // 5 is the exclusive top; -6 and 100 outside
      {{1, 2}, 3, 3, {}, 2},                     // an empty range holds nothing
      {{INT_MIN, INT_MAX, 0}, -1, 1, {0}, 2},
  };
  for (const Case& c : cases) {
    // The copy shows that sorting leaves its input as it was.
    const std::vector<int> before = c.a;
    const auto r = CountingSort_Integer::SortReporting(c.a, c.min, c.max);
    EXPECT_EQ(r.sorted, c.sorted);
    EXPECT_EQ(r.skipped, c.skipped);
    // This static result is shared by all calls, so it is compared before the next case runs.
    EXPECT_EQ(CountingSort_Integer::newArray, c.sorted);
    EXPECT_EQ(c.a, before);
  }
}

TEST(QuickSort_Integer, SortsIncludingRepeatedValues) {
  struct Case {
    std::vector<int> a;
    std::vector<int> sorted;
  };
  const Case cases[] = {{{5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}},
                        {{2, 2, 2, 2}, {2, 2, 2, 2}},
                        {{3, 1, 3, 1, 3}, {1, 1, 3, 3, 3}},
                        {{}, {}},
                        {{7}, {7}}};
  for (Case c : cases) {
    // Both bounds are inclusive. The cast comes before the subtraction, so an empty array gives
    // the range 0 to -1.
    QuickSort_Integer::QuickSort(c.a, 0, int(c.a.size()) - 1);
    EXPECT_EQ(c.a, c.sorted);
  }
  // The fixed seed makes a failing round repeatable. Lengths run from 0 to 39 and values from -2
  // to 2.
  std::mt19937 rng(9);
  for (int round = 0; round < 2000; ++round) {
    std::vector<int> a(rng() % 40);
    for (int& v : a) v = int(rng() % 5) - 2;  // many repeats
    std::vector<int> expected = a;
    std::sort(expected.begin(), expected.end());
    QuickSort_Integer::QuickSort(a, 0, int(a.size()) - 1);
    ASSERT_EQ(a, expected);
  }
  // A sub-range only, and a range past the end clamped to the array.
  std::vector<int> part{9, 3, 2, 1, 0};
  QuickSort_Integer::QuickSort(part, 1, 3);
  EXPECT_EQ(part, (std::vector<int>{9, 1, 2, 3, 0}));
  QuickSort_Integer::QuickSort(part, -4, 99);
  EXPECT_EQ(part, (std::vector<int>{0, 1, 2, 3, 9}));
}

TEST(SortTest, ReplacesTheArrayBySortedValues) {
  SortTest t;
  t.IntegerArray = {4, -1000000, 999999, 0};
  t.Sort();
  EXPECT_EQ(t.IntegerArray, (std::vector<int>{-1000000, 0, 4, 999999}));
}

}  // namespace
