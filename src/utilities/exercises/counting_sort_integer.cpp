/*
 * Tallies how often each value in the range occurs, then writes each value out that many times
 * from the lowest slot up. Sort is the same run with the skipped count dropped.
 */
#include "utilities/exercises/counting_sort_integer.hpp"

#include <cstdint>

CountingSort_Integer::Result CountingSort_Integer::SortReporting(const std::vector<int>& A, int min, int max) {
  Result result;
  // 64-bit width: min = INT_MIN with max = INT_MAX must not overflow.
  const std::int64_t width = max > min ? std::int64_t(max) - min : 0;
  std::vector<int> counts(std::size_t(width), 0);
  for (int value : A) {
    // With min = -2 and max = 4, the value 3 lands in slot 5, the last of six.
    const std::int64_t slot = std::int64_t(value) - min;
    if (slot < 0 || slot >= width) {
      ++result.skipped;
      continue;
    }
    ++counts[std::size_t(slot)];
  }
  result.sorted.reserve(A.size() - std::size_t(result.skipped));
  for (std::int64_t slot = 0; slot < width; ++slot)
    result.sorted.insert(result.sorted.end(), std::size_t(counts[std::size_t(slot)]), int(slot + min));
  // Shared by all callers and overwritten by each call, so it holds the latest result alone.
  newArray = result.sorted;
  return result;
}

std::vector<int> CountingSort_Integer::Sort(const std::vector<int>& A, int min, int max) {
  return SortReporting(A, min, max).sorted;
}
