/*
 * Builds a list from N and StartFrom and logs it before ShuffleList reorders it with the runtime's
 * random source, then logs the same list again.
 */
#include "utilities/randomization/shuffle_test.hpp"

#include "platform/runtime/runtime.hpp"
#include "utilities/randomization/fisher_yates_shuffle.hpp"

namespace Pelinor::Test::Scripts {

using Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;
using Utilities::Scripts::Algorithms::Shuffle::JoinForLog;

void ShuffleTest::Start() {
  FisherYatesShuffle shuffle(N, StartFrom);
  runtime().log.Info(JoinForLog(shuffle.ShuffledList));
  shuffle.ShuffleList(runtime().random);
  runtime().log.Info(JoinForLog(shuffle.ShuffledList));
}

}  // namespace Pelinor::Test::Scripts
