/*
 * Reads .po text into a lookup from English to one language and translates finished strings with
 * it. FromPo sorts the entries into whole texts and patterns with numbered places such as {0}.
 * Find tries the text as it stands, then without a symbol word at either end. A pattern hit goes
 * through Match, which cuts the arguments out of the text, and Fill, which sets them into the
 * translation. A text that nothing fits gives nullopt, leaving the choice of fallback to the
 * caller.
 */
#include "languages/catalog.hpp"

#include "words/number_words.hpp"

#include <cctype>

namespace languages {

namespace {

// The body of a quoted .po string, escapes undone; `line` starts at its opening quote.
std::string Unquote(std::string_view line) {
  std::string out;
  // The outermost quotes bound the body, so an escaped quote inside it does not end it. A line
  // with fewer than two quotes gives an empty string.
  const size_t open = line.find('"');
  const size_t close = line.rfind('"');
  if (open == std::string_view::npos || close <= open) return out;
  for (size_t i = open + 1; i < close; ++i) {
    char ch = line[i];
    if (ch == '\\' && i + 1 < close) {
      const char e = line[++i];
      ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    out += ch;
  }
  return out;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool HasLetter(std::string_view s) {
  for (char c : s)
    if (IsAsciiLetter(c)) return true;
  return false;
}

// "Score = {0}" into its literal pieces and the places between them; false when it has none.
bool SplitPattern(const std::string& text, std::vector<std::string>& pieces, std::vector<int>& places) {
  // Starting with one empty piece keeps pieces one longer than places, even when the text opens
  // with a place; Match relies on this when it reads pieces[0].
  pieces.assign(1, std::string());
  places.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t j = i + 1;
      int n = 0;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) n = n * 10 + (text[j++] - '0');
      if (j > i + 1 && j < text.size() && text[j] == '}') {
        places.push_back(n);
        pieces.emplace_back();
        i = j;
        continue;
      }
    }
    pieces.back() += text[i];
  }
  return !places.empty();
}

// Matches `text` against the pieces; each place takes one run without spaces (a number, or a
// word the game composed). Fills `args` by place order.
bool Match(std::string_view text, const std::vector<std::string>& pieces, std::vector<std::string>& args) {
  args.clear();
  if (text.substr(0, pieces[0].size()) != pieces[0]) return false;
  size_t at = pieces[0].size();
  for (size_t p = 1; p < pieces.size(); ++p) {
    const std::string& next = pieces[p];
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    // The place ends where the next piece begins, within this run of non-spaces.
    size_t found = std::string_view::npos;
    // The last piece is tied to the end of the text, not to its first occurrence: "{0}s" on "boss"
    // yields "bos", where a forward search would stop at "bo" and fail.
    if (p + 1 == pieces.size()) {
      if (text.size() >= at + next.size() + 1 && text.substr(text.size() - next.size()) == next &&
          text.size() - next.size() <= end)
        found = text.size() - next.size();
    } else {
      // Starting one past `at` gives the place at least one character, and going up to `end` lets
      // the next piece open with a space. With "{0} x {1}" on "7 x 8", " x " is found at 1 and the
      // first argument is "7".
      for (size_t k = at + 1; k <= end; ++k)
        if (text.substr(k, next.size()) == next) {
          found = k;
          break;
        }
    }
    if (found == std::string_view::npos || found == at) return false;
    args.emplace_back(text.substr(at, found - at));
    at = found + next.size();
  }
  return at == text.size();
}

// A place holding a number in English words (the gate's "forty-seven") takes the language's
// words for it; anything else stays as it is.
std::string InWordsOf(const std::string& arg, const std::string& language) {
  if (language.empty() || !HasWords(arg)) return arg;
  // Searches by spelling out each number from 0 to 100 in English, so "forty-seven" is recognised
  // at 47; larger numbers in words stay English.
  for (int n = 0; n <= 100; ++n)
    if (words::NumberInWords(n, "en") == arg) return words::NumberInWords(n, language);
  return arg;
}

}  // namespace

Catalog Catalog::FromPo(std::string_view poText, std::string_view language) {
  Catalog c;
  c.language_ = std::string(language);
  std::string id, str;
  bool fuzzy = false;
  std::string* filling = nullptr;
  // Stores the entry only if it has a source, a translation and no fuzzy flag, which also drops
  // the .po header with its empty msgid. The state is cleared either way, ready for the next
  // entry.
  const auto flush = [&] {
    if (!id.empty() && !str.empty() && !fuzzy) {
      std::vector<std::string> pieces;
      std::vector<int> places;
      if (SplitPattern(id, pieces, places))
        c.patterns_.push_back({std::move(pieces), std::move(places), str});
      else
        c.whole_[id] = str;
    }
    id.clear();
    str.clear();
    fuzzy = false;
    filling = nullptr;
  };
  while (!poText.empty()) {
    const size_t nl = poText.find('\n');
    const std::string_view line = Trimmed(poText.substr(0, nl));
    poText.remove_prefix(nl == std::string_view::npos ? poText.size() : nl + 1);
    if (line.empty()) {
      flush();
    } else if (line[0] == '#') {
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string_view::npos) fuzzy = true;
    } else if (line.rfind("msgid ", 0) == 0) {
      // A msgid that follows a msgstr closes the previous entry even without a blank line between
      // them.
      if (filling == &str) flush();
      id = Unquote(line);
      filling = &id;
    } else if (line.rfind("msgstr ", 0) == 0) {
      str = Unquote(line);
      filling = &str;
    } else if (line[0] == '"' && filling) {
      *filling += Unquote(line);
    }
  }
  // The last entry may end with the text and have no blank line to close it.
  flush();
  return c;
}

std::optional<std::string> Catalog::FindWholeOrPattern(const std::string& text) const {
  // Exact texts win over patterns, and patterns are tried in file order, so the first that fits
  // decides.
  if (auto it = whole_.find(text); it != whole_.end()) return it->second;
  std::vector<std::string> args;
  for (const Pattern& p : patterns_) {
    if (!Match(text, p.pieces, args)) continue;
    std::vector<std::string> byNumber(args.size());
    // Arguments arrive in the order of the English text but are filed by place number: "{1} of
    // {0}" on "3 of 10" puts "10" at 0 and "3" at 1. The size test keeps a higher place number
    // from writing out of range.
    for (size_t i = 0; i < p.places.size(); ++i)
      if (size_t(p.places[i]) < byNumber.size()) byNumber[size_t(p.places[i])] = InWordsOf(args[i], language_);
    return Fill(p.translation, byNumber);
  }
  return std::nullopt;
}

std::optional<std::string> Catalog::Find(const std::string& text) const {
  if (auto found = FindWholeOrPattern(text)) return found;
  // A symbol word before or after the words ("📝 Practice", "Easy 🌱", "√ Powers & Roots").
  const size_t first = text.find(' ');
  const size_t last = text.rfind(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string_view head(text.data(), first);
  const std::string_view tail(text.data() + last + 1, text.size() - last - 1);
  // A symbol here is any word without an ASCII letter, so a number such as "12" counts as one too.
  const bool headIsSymbol = !HasLetter(head), tailIsSymbol = !HasLetter(tail);
  if (headIsSymbol)
    if (auto inner = FindWholeOrPattern(text.substr(first + 1))) return std::string(head) + " " + *inner;
  if (tailIsSymbol)
    if (auto inner = FindWholeOrPattern(text.substr(0, last))) return *inner + " " + std::string(tail);
  // With a single space, first equals last and the length below would wrap around; two separate
  // spaces are needed for a middle part.
  if (headIsSymbol && tailIsSymbol && first < last)
    if (auto inner = FindWholeOrPattern(text.substr(first + 1, last - first - 1)))
      return std::string(head) + " " + *inner + " " + std::string(tail);
  return std::nullopt;
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t j = i + 1;
      size_t n = 0;
      while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])))
        n = n * 10 + size_t(pattern[j++] - '0');
      // A place without a matching argument stays in the output as written. Inserted arguments are
      // not scanned again, so braces inside them are kept.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < args.size()) {
        out += args[n];
        i = j;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

bool HasWords(std::string_view text) {
  // Two adjacent letters make a word, so "7 x 8" has none and "Easy" does. Writing i + 1 < size
  // avoids the wrap that size - 1 would have on empty text.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (IsAsciiLetter(text[i]) && IsAsciiLetter(text[i + 1])) return true;
  return false;
}

}  // namespace languages
