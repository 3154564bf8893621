// The runtime's translator: the chosen language (or the system's), its catalog read on first
// use, and the texts it was asked for and could not find (which the tests read). The game adds
// it as a runtime service; every Text is drawn through it.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "languages/catalog.hpp"
#include "platform/ui/canvas.hpp"

namespace nb {
class Runtime;
}

namespace languages {

class Translator final : public nb::TextTranslator {
 public:
  // `systemCode`: the language the system asks for ("en" when it names none of ours).
  explicit Translator(std::string_view systemCode);

  // "" follows the system; a code of kLanguages picks that language; any other is ignored.
  void Choose(std::string_view code);
  const std::string& Choice() const { return choice_; }
  std::string_view System() const { return system_; }
  std::string_view Language() const { return choice_.empty() ? std::string_view(system_) : choice_; }

  // What the reader sees for the game's English text, in the current language.
  std::string Shown(const std::string& text) const override;
  // The translation in `code`, or nothing when its catalog has no entry for the text.
  std::optional<std::string> Find(std::string_view code, const std::string& text) const;
  // A host that keeps its catalogs outside the program (the page: one small file a language,
  // fetched only when that language is first drawn) asks for one here, and hands its text to
  // Provide; until then the language's texts are drawn in English.
  std::function<void(std::string_view code)> fetch;
  void Provide(std::string_view code, std::string_view poText);
  // Texts with words that the current language's catalog lacked when they were drawn.
  const std::set<std::string>& Misses() const { return misses_; }
  void ClearMisses() const { misses_.clear(); }

 private:
  const Catalog& CatalogOf(std::string_view code) const;
  std::string system_;
  std::string choice_;
  mutable std::map<std::string, Catalog, std::less<>> catalogs_;  // read when first asked for
  mutable std::set<std::string> misses_;
  mutable std::set<std::string, std::less<>> asked_;  // catalogs fetched and not yet provided
};

// The language the game shows and speaks now ("en", "fr", ...): English when no translator is
// installed.
std::string_view LanguageOf(const nb::Runtime& rt);

// Makes `choice` ("" follows the system) the language the game shows and the one its speech
// device reads in: the two never differ. Without a translator only the speech device changes.
void Choose(nb::Runtime& rt, std::string_view choice);

// The game's English text as the language shown now writes it (what is drawn, for reading aloud).
std::string InLanguage(const nb::Runtime& rt, const std::string& text);

// The .po text built into the program for a code, or empty (English has none).
std::string_view EmbeddedPo(std::string_view code);

}  // namespace languages
