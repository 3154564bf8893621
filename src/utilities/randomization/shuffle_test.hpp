// Logs a shuffle on its first frame: the list in order, then shuffled, as "a , b , c".
#pragma once
#include "platform/core/object.hpp"

namespace Pelinor::Test::Scripts {

class ShuffleTest : public nb::ComponentT<ShuffleTest> {
 public:
  int N = 0;
  int StartFrom = 0;
  void Start() override;
};

}  // namespace Pelinor::Test::Scripts
