// Random strings of letters or digits. Each call seeds its own default engine, as the library
// has always done; callers that need repeatable strings pass an engine of their own.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/random/random.hpp"

namespace Pelinor::Utilities::Scripts {

class RandomAlphaNumeric {
 public:
  static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view Digits = "0123456789";

  static std::string GenerateRandomAlpha(int number) { return Draw(number, Letters); }
  static std::string GenerateRandomNumeric(int number) { return Draw(number, Digits); }

  // Each character uniform and independent from `alphabet`.
  static std::string Draw(int number, std::string_view alphabet, std::mt19937& engine) {
    std::string out;
    if (number <= 0 || alphabet.empty()) return out;
    const auto last = std::uint32_t(alphabet.size() - 1);
    for (int i = 0; i < number; ++i) out += alphabet[nb::DrawUpTo(engine, last)];
    return out;
  }

 private:
  static std::string Draw(int number, std::string_view alphabet) {
    std::random_device seed;
    std::mt19937 engine(seed());
    return Draw(number, alphabet, engine);
  }
};

}  // namespace Pelinor::Utilities::Scripts
