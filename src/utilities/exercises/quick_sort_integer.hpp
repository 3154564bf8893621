// In-place quicksort of A[left..right] (inclusive) with the first value as pivot. Indices are
// clamped to the array, so a bad range sorts what it can instead of reading past the end.
#pragma once
#include <vector>

class QuickSort_Integer {
 public:
  static void QuickSort(std::vector<int>& A, int left, int right);

 private:
  static int Partition(std::vector<int>& A, int left, int right);
};
