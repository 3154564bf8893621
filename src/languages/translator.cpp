/*
 * Turns the game's English text into the chosen language through catalogs parsed on first use and
 * kept per code. A catalog comes from the text built into the program or, when that is empty and
 * fetch is set, from a host that answers through Provide. The free functions reach the translator
 * as a runtime service and also work without one.
 */
#include "languages/translator.hpp"

#include "languages/languages.hpp"
#include "platform/backend/backend.hpp"
#include "platform/runtime/runtime.hpp"

namespace languages {

Translator::Translator(std::string_view systemCode) : system_(FindLanguage(systemCode) ? systemCode : kEnglish) {}

void Translator::Choose(std::string_view code) {
  if (code.empty() || FindLanguage(code)) choice_ = std::string(code);
}

const Catalog& Translator::CatalogOf(std::string_view code) const {
  auto it = catalogs_.find(code);
  if (it != catalogs_.end()) return it->second;
  const std::string_view embedded = EmbeddedPo(code);
  if (embedded.empty() && fetch) {
    static const Catalog kNone;  // immutable: drawn from while the host fetches the catalog
    // The code is marked before fetch runs, so repeated draws ask the host once, until Provide
    // removes the mark.
    if (asked_.insert(std::string(code)).second) fetch(code);
    return kNone;
  }
  // With no host to ask, even an empty text is parsed and stored, so later lookups end at the find
  // above.
  return catalogs_.emplace(std::string(code), Catalog::FromPo(embedded, code)).first->second;
}

void Translator::Provide(std::string_view code, std::string_view poText) {
  catalogs_[std::string(code)] = Catalog::FromPo(poText, code);
  asked_.erase(std::string(code));
  misses_.clear();  // what was missed was only waiting for this catalog
}

std::optional<std::string> Translator::Find(std::string_view code, const std::string& text) const {
  if (code == kEnglish) return text;
  return CatalogOf(code).Find(text);
}

std::string Translator::Shown(const std::string& text) const {
  const std::string_view code = Language();
  if (code == kEnglish || !HasWords(text)) return text;
  if (auto found = CatalogOf(code).Find(text)) return *found;
  misses_.insert(text);
  return text;
}

std::string_view LanguageOf(const nb::Runtime& rt) {
  if (const Translator* t = rt.Service<Translator>()) return t->Language();
  return kEnglish;
}

void Choose(nb::Runtime& rt, std::string_view choice) {
  Translator* t = rt.Service<Translator>();
  if (t) t->Choose(choice);
  // Read back from the translator, because a code it ignored leaves the earlier language in use.
  rt.backend().Speech().SetLanguage(std::string(t ? t->Language() : choice.empty() ? kEnglish : choice));
}

std::string InLanguage(const nb::Runtime& rt, const std::string& text) {
  if (const Translator* t = rt.Service<Translator>())
    if (auto found = t->Find(t->Language(), text)) return *found;
  return text;
}

}  // namespace languages
