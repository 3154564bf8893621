// The languages the game is written in, and which one a reader gets.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace languages {

struct LanguageRow {
  std::string_view code;  // ISO 639-1, as speech and the catalogs name it
  std::string_view name;  // in the language itself, as the settings button shows it
};

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::array<LanguageRow, 7> kLanguages{{
    {"en", "English"},
    {"fr",
     "Fran\xC3\xA7"
     "ais"},
    {"de", "Deutsch"},
    {"es", "Espa\xC3\xB1ol"},
    {"pt", "Portugu\xC3\xAAs"},
    {"it", "Italiano"},
    {"pl", "Polski"},
}};

// The row of a code, or nullptr for a language the game is not written in.
const LanguageRow* FindLanguage(std::string_view code);

// The game's language for a locale name: "fr_FR.UTF-8", "de-AT", "pt_BR", "pl" -> its code;
// "C", "POSIX", an empty name or a language the game lacks -> English.
std::string_view LanguageOfLocale(std::string_view locale);

// The desktop's locale as gettext reads it: LC_ALL, then LC_MESSAGES, then LANG (the first one
// set and not empty). LANGUAGE's list is not read: it only orders catalogs of one locale.
std::string SystemLocaleName();

}  // namespace languages
