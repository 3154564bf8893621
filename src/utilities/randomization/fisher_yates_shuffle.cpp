/*
 * Fills a list with consecutive integers, shuffles it by swapping entries in place, and formats
 * integer lists for logging.
 */
#include "utilities/randomization/fisher_yates_shuffle.hpp"

#include <utility>

namespace Pelinor::Utilities::Scripts::Algorithms::Shuffle {

FisherYatesShuffle::FisherYatesShuffle(int n, int start) : NumberOfItems(n) {
  for (int i = 0; i < n; ++i) ShuffledList.push_back(start + i);
}

void FisherYatesShuffle::ShuffleList(nb::RandomSource& random) {
  for (int i = 0; i < NumberOfItems - 1; ++i) {
    const int k = NumberOfItems - 1 - i;
    // With 4 items k runs 3, 2, 1; a position is settled once k has passed it, since later swaps
    // touch only lower ones.
    Swap(random.Range(0, k), k);
  }
}

void FisherYatesShuffle::Swap(int from, int to) {
  if (from == to || from < 0 || to >= int(ShuffledList.size())) return;
  std::swap(ShuffledList[std::size_t(from)], ShuffledList[std::size_t(to)]);
}

std::string JoinForLog(const std::vector<int>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) line += " , ";
    line += std::to_string(values[i]);
  }
  return line;
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::Shuffle
