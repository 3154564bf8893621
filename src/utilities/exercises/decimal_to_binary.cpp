#include "utilities/exercises/decimal_to_binary.hpp"

#include <algorithm>

#include "platform/runtime/runtime.hpp"

std::string DecimalToBinary::ReversedBinaryDigits(std::int64_t value) {
  std::string digits;
  while (value > 0) {
    digits += value % 2 == 0 ? '0' : '1';
    value /= 2;
  }
  return digits;
}

int DecimalToBinary::LongestBinaryGap(const std::string& reversedDigits) {
  // From the most significant digit down: zeros count only once a one was seen, and only a
  // later one closes the run, so trailing zeros of the number never count.
  int longest = 0, run = 0;
  bool seenOne = false;
  for (auto it = reversedDigits.rbegin(); it != reversedDigits.rend(); ++it) {
    if (*it == '1') {
      if (seenOne) longest = std::max(longest, run);
      seenOne = true;
      run = 0;
    } else if (seenOne) {
      ++run;
    }
  }
  return longest;
}

void DecimalToBinary::Convert() {
  Binary = ReversedBinaryDigits(Decimal);
  runtime().log.Info(Binary);
  runtime().log.Info(nb::Str("Max Binary Gap = ", LongestBinaryGap(Binary)));
}
