// Counting-sorts the array set in the scene, in place of the original.
#pragma once
#include <vector>

#include "platform/core/object.hpp"

class SortTest : public nb::ComponentT<SortTest> {
 public:
  std::vector<int> IntegerArray;
  void Sort();
};
