// Counting sort of integers in min..max-1. A value outside that range has no count slot: it is
// left out of the result (which is then shorter than the input) and counted in `skipped`, so
// the caller can tell; it is never written out of bounds.
#pragma once
#include <vector>

class CountingSort_Integer {
 public:
  struct Result {
    std::vector<int> sorted;
    int skipped = 0;  // values of A outside min..max-1
  };
  // Sorts into a new array kept in newArray; A is unchanged.
  static std::vector<int> Sort(const std::vector<int>& A, int min, int max);
  static Result SortReporting(const std::vector<int>& A, int min, int max);

  static inline std::vector<int> newArray;
};
