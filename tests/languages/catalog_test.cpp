// The catalog read from .po text, the locale names, and every built-in catalog against the
// template: complete, and each pattern keeping the places of its English text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "languages/catalog.hpp"
#include "languages/languages.hpp"
#include "languages/translator.hpp"

namespace {

constexpr const char* kPo = R"po(# a header and entries as msgfmt reads them
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Practice"
msgstr "Entraînement"

msgid "Score = {0}"
msgstr "{0} points"

msgid "Player {0} = {1}"
msgstr "{1} pour le joueur {0}"

msgid "Tap {0}"
msgstr "Touche {0}"

msgid ""
"Two lines\n"
"of text"
msgstr ""
"Deux lignes\n"
"de texte"

msgid "Say \"hi\""
msgstr "Dis « salut »"

#, fuzzy
msgid "Well done!"
msgstr "Pas sûr"

msgid "Untranslated"
msgstr ""
)po";

TEST(Catalog, FindsWholeTextsPatternsAndTextsBetweenSymbols) {
  const languages::Catalog c = languages::Catalog::FromPo(kPo);
  struct Case {
    const char* text;
    const char* shown;  // nullptr: no entry covers it
  };
  const Case cases[] = {
      {"Practice", "Entraînement"},
      {"Two lines\nof text", "Deux lignes\nde texte"},
      {"Say \"hi\"", "Dis « salut »"},
      {"Score = 69", "69 points"},
      {"Score = -7", "-7 points"},
      {"Player 2 = -7", "-7 pour le joueur 2"},  // the places swap with the word order
      {"Tap twenty-four", "Touche twenty-four"},
      {"\xF0\x9F\x93\x9D Practice", "\xF0\x9F\x93\x9D Entra\xC3\xAEnement"},  // 📝 kept before
      {"Practice \xE2\x88\x9A", "Entra\xC3\xAEnement \xE2\x88\x9A"},          // √ kept after
      {"\xE2\x9C\x94 Score = 3 \xF0\x9F\x8C\xB1", "\xE2\x9C\x94 3 points \xF0\x9F\x8C\xB1"},
      {"Score = ", nullptr},            // a place never matches nothing
      {"Score = 6 and more", nullptr},  // nor a run with spaces
      {"Practice more", nullptr},       // a word is not a symbol
      {"Well done!", nullptr},          // fuzzy entries are not trusted
      {"Untranslated", nullptr},
      {"practice", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const auto found = c.Find(k.text);
    if (k.shown) {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, k.shown);
    } else {
      EXPECT_FALSE(found) << *found;
    }
  }
}

TEST(Languages, LocaleNamesPickTheGamesLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "fr"}, {"de_AT", "de"},      {"pt-BR", "pt"},       {"pl", "pl"},
      {"IT_it", "it"},       {"es_ES@euro", "es"}, {"en_GB.UTF-8", "en"}, {"C", "en"},
      {"POSIX", "en"},       {"", "en"},           {"nl_NL.UTF-8", "en"}, {"french", "en"},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(languages::LanguageOfLocale(locale), code) << locale;
}

// The places of a text: the set of {n} it holds.
std::set<std::string> Places(const std::string& s) {
  std::set<std::string> out;
  for (size_t at = s.find('{'); at != std::string::npos; at = s.find('{', at + 1))
    if (const size_t end = s.find('}', at); end != std::string::npos) out.insert(s.substr(at, end - at + 1));
  return out;
}

// The msgids of the template, read with the catalog's own reader over "msgid X / msgstr X".
std::vector<std::string> TemplateIds() {
  std::ifstream in(std::string(NB_SOURCE_DIR) + "/po/numbloom.pot");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> ids;
  std::string line;
  while (std::getline(text, line))
    if (line.rfind("msgid ", 0) == 0) {
      std::string id = line.substr(7, line.size() - 8);
      std::string next;
      while (std::getline(text, next) && !next.empty() && next[0] == '"') id += next.substr(1, next.size() - 2);
      if (!id.empty()) ids.push_back(id);
    }
  return ids;
}

TEST(Catalogs, EveryLanguageTranslatesEveryTextOfTheTemplateAndKeepsItsPlaces) {
  const std::vector<std::string> ids = TemplateIds();
  ASSERT_GT(ids.size(), 100u);
  const languages::Translator t("en");
  for (const languages::LanguageRow& l : languages::kLanguages) {
    if (l.code == languages::kEnglish) {
      EXPECT_TRUE(languages::EmbeddedPo(l.code).empty());
      continue;
    }
    const languages::Catalog c = languages::Catalog::FromPo(languages::EmbeddedPo(l.code));
    EXPECT_EQ(c.Size(), ids.size()) << l.code;
    for (std::string id : ids) {
      // The .pot escapes what the .po files escape: undo the two the texts use.
      for (size_t at = id.find("\\n"); at != std::string::npos; at = id.find("\\n", at))
        id = id.substr(0, at) + '\n' + id.substr(at + 2);
      // A pattern is looked up through a text that fills its places with numbers.
      const std::string sample = languages::Fill(id, {"11", "22", "33"});
      const auto found = t.Find(l.code, sample);
      EXPECT_TRUE(found) << l.code << ": " << id;
      if (found && id != sample) {
        EXPECT_NE(found->find("11"), std::string::npos) << l.code << ": " << *found;
        if (Places(id).count("{1}")) {
          EXPECT_NE(found->find("22"), std::string::npos) << l.code << ": " << *found;
        }
      }
    }
  }
}

}  // namespace
