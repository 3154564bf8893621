// C++ enums do not list their values, so an enum opts in by specialising EnumValues<T> with its
// values in declaration order; GetValues then hands out a fresh copy.
#pragma once
#include <array>
#include <vector>

namespace Pelinor::Utilities::Scripts::Enums {

template <class T>
struct EnumValues;  // specialise: static constexpr std::array<T, N> values{...};

class EnumUtil {
 public:
  template <class T>
  static std::vector<T> GetValues() {
    const auto& values = EnumValues<T>::values;
    return std::vector<T>(values.begin(), values.end());
  }
};

}  // namespace Pelinor::Utilities::Scripts::Enums
