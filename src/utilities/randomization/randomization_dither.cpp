/*
 * Picks indices in proportion to their weights by carrying each index's accumulated weight from
 * one pick to the next. Generate runs the deterministic Spread first, then Mix swaps random
 * positions. The result is returned and also replaces the shared static OutputList, so a later
 * call overwrites it.
 */
#include "utilities/randomization/randomization_dither.hpp"

#include <cstdint>
#include <utility>

namespace Pelinor::Utilities::Scripts::Algorithms::Randomization {

std::vector<int> RandomizationDither::Spread(int numberOfGenaration, const std::vector<int>& LikelihoodList) {
  std::vector<int> output;
  if (LikelihoodList.empty()) return output;
  // 64-bit accumulators: large weights summed many times must not overflow.
  std::int64_t sum = 0;
  for (int w : LikelihoodList) sum += w;
  std::vector<std::int64_t> acc(LikelihoodList.size(), 0);
  for (int n = 0; n < numberOfGenaration; ++n) {
    std::int64_t bestValue = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < acc.size(); ++i) {
      acc[i] += LikelihoodList[i];
      // Strict comparison gives ties to the lower index: weights {3, 1} yield 0, 0, 1, 0, the
      // second pick being a 2 to 2 tie. All-zero weights yield index 0 throughout.
      if (acc[i] > bestValue) {
        bestValue = acc[i];
        best = i;
      }
    }
    output.push_back(int(best));
    acc[best] -= sum;
  }
  return output;
}

std::vector<int> RandomizationDither::Generate(int numberOfGenaration, const std::vector<int>& LikelihoodList,
                                               nb::RandomSource& random) {
  std::vector<int> output = Spread(numberOfGenaration, LikelihoodList);
  Mix(output, random);
  OutputList = output;
  return output;
}

void RandomizationDither::Mix(std::vector<int>& output, nb::RandomSource& random) {
  const int length = int(output.size());
  // With one element a and b could never differ, and the loop below would not end.
  if (length < 2) return;
  const int swaps = random.Range(0, length);
  for (int s = 0; s < swaps; ++s) {
    int a = 0, b = 0;
    while (a == b) {
      a = random.Range(0, length - 1);
      b = random.Range(0, length - 1);
    }
    std::swap(output[std::size_t(a)], output[std::size_t(b)]);
  }
}

}  // namespace Pelinor::Utilities::Scripts::Algorithms::Randomization
