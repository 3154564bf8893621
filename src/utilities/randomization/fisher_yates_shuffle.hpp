// Unbiased in-place shuffle of the integers start, start + 1, ..., start + n - 1.
#pragma once
#include <string>
#include <vector>

#include "platform/random/random.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::Shuffle {

class FisherYatesShuffle {
 public:
  explicit FisherYatesShuffle(int n, int start = 0);

  // Walks k from the last position down to 1, exchanging k with a uniform pick in 0..k.
  void ShuffleList(nb::RandomSource& random);

  std::vector<int> ShuffledList;
  int NumberOfItems = 0;

 private:
  // Leaves the list alone for equal, negative or past-the-end positions.
  void Swap(int from, int to);
};

// "a , b , c": the line the shuffle test logs.
std::string JoinForLog(const std::vector<int>& values);

}  // namespace Pelinor::Utilities::Scripts::Algorithms::Shuffle
