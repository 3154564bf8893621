// A fair coin.
#pragma once
#include "platform/random/random.hpp"

namespace Pelinor::Utilities::Scripts::Algorithms::Randomization {

enum class CoinTossResult { Heads = 0, Tails = 1 };

class RandomFairCoinToss {
 public:
  // A draw of 0 is Tails and 1 is Heads.
  static CoinTossResult TossACoin(nb::RandomSource& random) {
    return random.Range(0, 1) == 0 ? CoinTossResult::Tails : CoinTossResult::Heads;
  }
};

}  // namespace Pelinor::Utilities::Scripts::Algorithms::Randomization
