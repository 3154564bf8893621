/*
 * Reduces a locale name from the environment to a code in kLanguages, with English when none
 * matches.
 */
#include "languages/languages.hpp"

#include <cctype>
#include <cstdlib>

namespace languages {

const LanguageRow* FindLanguage(std::string_view code) {
  for (const LanguageRow& row : kLanguages)
    if (row.code == code) return &row;
  return nullptr;
}

std::string_view LanguageOfLocale(std::string_view locale) {
  const size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  const LanguageRow* row = FindLanguage(code);
  // The view returned must point into kLanguages, since the local string dies here; "de-AT" is
  // "de" by now.
  return row ? row->code : kEnglish;
}

std::string SystemLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

}  // namespace languages
