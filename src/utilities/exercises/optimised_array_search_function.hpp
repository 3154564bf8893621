// The smallest positive integer that does not occur in an array.
#pragma once
#include <vector>

class Optimised_ArraySearchFunction {
 public:
  static constexpr int Lower = -1000000;
  static constexpr int Upper = 1000000;  // exclusive, like the sort's bound
  static int solution(const std::vector<int>& A);
};
