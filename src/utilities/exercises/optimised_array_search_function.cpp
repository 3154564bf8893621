/*
 * Raises a candidate from 1 along the ascending values, so duplicates pass harmlessly: {3, 1, 1,
 * 2} gives 4.
 */
#include "utilities/exercises/optimised_array_search_function.hpp"

#include "utilities/exercises/counting_sort_integer.hpp"

int Optimised_ArraySearchFunction::solution(const std::vector<int>& A) {
  int candidate = 1;
  for (int value : CountingSort_Integer::Sort(A, Lower, Upper))
    if (value == candidate) ++candidate;
  return candidate;
}
