// Weighted picks spread evenly: each pick goes to the index whose accumulated weight is largest
// (error diffusion), so over sum(w) picks index i comes up exactly w[i] times. A few random
// exchanges afterwards loosen the regular spacing without changing the counts.
#pragma once
#include <vector>

#include "platform/random/random.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::Randomization {

class RandomizationDither {
 public:
  // numberOfGenaration indices into LikelihoodList (non-negative weights); also kept in
  // OutputList. An empty weight list gives an empty result.
  static std::vector<int> Generate(int numberOfGenaration, const std::vector<int>& LikelihoodList,
                                   nb::RandomSource& random);
  // The evenly spread picks before mixing.
  static std::vector<int> Spread(int numberOfGenaration, const std::vector<int>& LikelihoodList);

  static inline std::vector<int> OutputList;

 private:
  static void Mix(std::vector<int>& output, nb::RandomSource& random);
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::Randomization
