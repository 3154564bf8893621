// Writes a number's binary digits from the least significant up and logs its longest binary
// gap (the longest run of zeros closed by ones on both sides).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/object.hpp"

class DecimalToBinary : public nb::ComponentT<DecimalToBinary> {
 public:
  std::int64_t Decimal = 0;
  std::string Binary;

  // Fills Binary, logs it, then logs "Max Binary Gap = n".
  void Convert();

  // Digits least significant first: 6 -> "011"; empty for 0 and negatives.
  static std::string ReversedBinaryDigits(std::int64_t value);
  // Longest zero run between two ones of such a digit string.
  static int LongestBinaryGap(const std::string& reversedDigits);
};
