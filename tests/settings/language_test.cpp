// The language: the system's at start, the settings button walking the languages, the choice
// kept, every screen drawn in it at once while the game's own texts stay English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "languages/translator.hpp"
#include "support/game_harness.hpp"

namespace {

bool Drawn(test::GameHarness& h, const std::string& text) {
  const auto& cmds = h.runtime().LastFrame().cmds;
  return std::any_of(cmds.begin(), cmds.end(),
                     [&](const nb::DrawCmd& c) { return c.kind == nb::DrawCmd::Kind::Text && c.text == text; });
}

test::HarnessOptions SystemSays(const std::string& code, const std::string& folder = "") {
  test::HarnessOptions o;
  o.systemLanguage = code;
  o.folder = folder;
  return o;
}

}  // namespace

TEST(Language, TheSystemsLanguageIsShownAndTheGameKeepsItsEnglishTexts) {
  struct Case {
    const char* system;
    const char* tagline;
  };
  const Case cases[] = {
      {"en", "More Games"},
      {"fr", "Plus de jeux"},
      {"de", "Mehr Spiele"},
      {"pl",
       "Wi\xC4\x99"
       "cej gier"},
      {"xx", "More Games"},  // a language the game lacks: English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    test::GameHarness h(SystemSays(c.system));
    h.Frames(1);
    EXPECT_TRUE(Drawn(h, c.tagline));
    EXPECT_EQ(h.TextOf("GoMoreGamesHomePanel/Label"), "More Games");  // what the game holds and tests read
    EXPECT_EQ(h.Pref("Language"), "");
  }
}

TEST(Language, TestsRunInEnglishWhateverTheMachinesLocale) {
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  test::GameHarness h;
  ::unsetenv("LC_ALL");
  ::unsetenv("LANG");
  h.Frames(1);
  EXPECT_TRUE(Drawn(h, "More Games"));
  EXPECT_EQ(languages::LanguageOf(h.runtime()), "en");
}

TEST(Language, TheButtonWalksTheLanguagesAndEveryScreenFollowsAtOnce) {
  test::TempFolder folder;
  {
    test::GameHarness h(SystemSays("fr", folder.path()));
    ASSERT_TRUE(h.Tap("OpenHomeSettingPanel"));
    EXPECT_TRUE(Drawn(h,
                      "Fran\xC3\xA7"
                      "ais \xE2\x9A\x99"));  // the system's, marked as followed
    EXPECT_TRUE(Drawn(h, "\xE2\x9A\x99\xEF\xB8\x8F R\xC3\xA9glages"));
    const std::pair<const char*, const char*> walk[] = {
        {"en", "English"},
        {"fr",
         "Fran\xC3\xA7"
         "ais"},
        {"de", "Deutsch"},
        {"es", "Espa\xC3\xB1ol"},
        {"pt", "Portugu\xC3\xAAs"},
        {"it", "Italiano"},
        {"pl", "Polski"},
    };
    const char* const settingsTitle[] = {"\xE2\x9A\x99\xEF\xB8\x8F Settings",
                                         "\xE2\x9A\x99\xEF\xB8\x8F R\xC3\xA9glages",
                                         "\xE2\x9A\x99\xEF\xB8\x8F Einstellungen",
                                         "\xE2\x9A\x99\xEF\xB8\x8F Ajustes",
                                         "\xE2\x9A\x99\xEF\xB8\x8F Defini\xC3\xA7\xC3\xB5"
                                         "es",
                                         "\xE2\x9A\x99\xEF\xB8\x8F Impostazioni",
                                         "\xE2\x9A\x99\xEF\xB8\x8F Ustawienia"};
    for (size_t i = 0; i < std::size(walk); ++i) {
      SCOPED_TRACE(walk[i].first);
      ASSERT_TRUE(h.Tap("Language"));
      EXPECT_EQ(h.Pref("Language"), walk[i].first);
      EXPECT_EQ(languages::LanguageOf(h.runtime()), walk[i].first);
      EXPECT_TRUE(Drawn(h, walk[i].second));  // the language's own name, in every language
      EXPECT_TRUE(Drawn(h, settingsTitle[i]));
    }
    ASSERT_TRUE(h.Tap("Language"));  // after Polish: the system's again
    EXPECT_EQ(h.Pref("Language"), "");
    EXPECT_EQ(languages::LanguageOf(h.runtime()), "fr");
    ASSERT_TRUE(h.Tap("Language"));
    ASSERT_TRUE(h.Tap("Language"));
    ASSERT_TRUE(h.Tap("Language"));  // German, chosen over the system's French
    h.Back();
    EXPECT_EQ(h.Panel(), "HomePanel");
    EXPECT_TRUE(Drawn(h, "Mehr Spiele"));
  }
  // The choice outlives a restart, whatever the system says.
  test::GameHarness again(SystemSays("es", folder.path()));
  again.Frames(1);
  EXPECT_EQ(again.Pref("Language"), "de");
  EXPECT_TRUE(Drawn(again, "Mehr Spiele"));
}
