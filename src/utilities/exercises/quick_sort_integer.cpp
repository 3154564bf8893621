#include "utilities/exercises/quick_sort_integer.hpp"

#include <algorithm>
#include <utility>

int QuickSort_Integer::Partition(std::vector<int>& A, int left, int right) {
  const int v = A[std::size_t(left)];
  for (;;) {
    while (A[std::size_t(left)] < v) ++left;
    while (A[std::size_t(right)] > v) --right;
    if (left >= right) return right;
    std::swap(A[std::size_t(left)], A[std::size_t(right)]);
    // Both scans stopped on copies of the pivot: step past one, or they would meet them again
    // for ever. Everything left of `left` stays <= v and right of `right` >= v.
    if (A[std::size_t(left)] == A[std::size_t(right)]) ++left;
  }
}

void QuickSort_Integer::QuickSort(std::vector<int>& A, int left, int right) {
  left = std::max(left, 0);
  right = std::min(right, int(A.size()) - 1);
  while (left < right) {
    const int p = Partition(A, left, right);
    // Recurse into the smaller side and loop on the larger, so the stack stays O(log n).
    if (p - left < right - p) {
      QuickSort(A, left, p - 1);
      left = p + 1;
    } else {
      QuickSort(A, p + 1, right);
      right = p - 1;
    }
  }
}
