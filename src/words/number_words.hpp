// Whole numbers in words, as a teacher reads them aloud and a grown-up writes them, in each
// language the game speaks: "en", "fr", "de", "es", "pt", "it", "pl". A code the game does not
// speak reads as English, so a caller never gets digits back where it asked for words.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace words {

// Every language code these tables hold, English first.
std::span<const std::string_view> Languages();
bool Speaks(std::string_view language);

// Any int, negative ones with the language's "minus": 0 "zero", 21 "twenty-one",
// 101 "one hundred and one", 71 "soixante et onze", 21 "einundzwanzig", 1000 "mil".
std::string NumberInWords(long long n, std::string_view language = "en");

}  // namespace words
