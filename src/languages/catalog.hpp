// One language's texts: the English text the game holds, and what a reader of that language sees.
// Read from a gettext .po file's text. Besides whole texts, an entry may be a pattern with
// numbered places ("Score = {0}"): a text that matches it with numbers in the places is shown
// with the same numbers in the translation's places, wherever its word order puts them.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace languages {

class Catalog {
 public:
  Catalog() = default;
  // Entries without a translation (empty msgstr) and the header entry are left out.
  // `language`: the catalog's code; a number the game wrote in English words in a place of a
  // pattern ("Tap forty-seven") is written in that language's words.
  static Catalog FromPo(std::string_view poText, std::string_view language = {});

  // The translation of `text`, or nothing when no entry covers it. Tried in turn: the whole
  // text; a pattern; the text without a leading or trailing symbol word ("📝 Practice",
  // "Easy 🌱"), which is kept as it is around the translation.
  std::optional<std::string> Find(const std::string& text) const;
  size_t Size() const { return whole_.size() + patterns_.size(); }

 private:
  struct Pattern {
    std::vector<std::string> pieces;  // the literal runs between the places, one more than places
    std::vector<int> places;          // which argument each place takes
    std::string translation;
  };
  std::optional<std::string> FindWholeOrPattern(const std::string& text) const;
  std::string language_;
  std::map<std::string, std::string, std::less<>> whole_;
  std::vector<Pattern> patterns_;
};

// "{0} of {1}" with {n} replaced by args[n]; a place without an argument stays as written.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

// True when the text has words to translate: two letters in a row. Numbers, sums ("13 x 9"),
// symbols and pictures need none.
bool HasWords(std::string_view text);

}  // namespace languages
