// The game on top of a damaged or unwritable preferences file: it starts on defaults, says so
// once in the log, keeps the damaged file aside and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/game_harness.hpp"

namespace fs = std::filesystem;

namespace {

bool WarningContains(test::GameHarness& h, const std::string& fragment) {
  for (const nb::LogLine& l : h.runtime().log.Lines())
    if (l.level == nb::LogLevel::Warning && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

// The game plays: a module opens, a level is chosen, the home screen comes back with music.
void Plays(test::GameHarness& h) {
  EXPECT_EQ(h.Panel(), "HomePanel");
  EXPECT_TRUE(h.MusicPlaying());  // defaults: music on
  ASSERT_TRUE(h.Tap("GoAdditionHomePanel")) << h.Why();
  EXPECT_EQ(h.TextOf("AdditionHomePanel/SettingIcon/DiffText"), "1");
  h.Tap("AdditionHomePanel/SettingIcon");
  h.Tap("AdditionSettingPanel/Hard");
  h.Back();
  EXPECT_EQ(h.TextOf("AdditionHomePanel/SettingIcon/DiffText"), "3");
  h.Back();
  EXPECT_EQ(h.Panel(), "HomePanel");
}

}  // namespace

TEST(PrefsFile, ACorruptOrUnreadableFileIsKeptAsideAndTheGameStartsOnDefaults) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> damage;
  };
  const Case cases[] = {
      {"garbage", [](const std::string& p) { std::ofstream(p) << "{\"ints\": {\"Music\": 0,"; }},
      {"not an object", [](const std::string& p) { std::ofstream(p) << "[1, 2, 3]"; }},
      {"binary", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string("\0\xff\xfe", 3); }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},  // cannot be read as a file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempFolder folder;
    const test::HarnessOptions o = folder.Options();
    c.damage(folder.path() + "/" + o.prefsFile);
    {
      test::GameHarness h(o);
      EXPECT_TRUE(WarningContains(h, "preferences")) << "no warning";
      EXPECT_TRUE(fs::exists(h.PrefsPath() + ".corrupt"));
      Plays(h);
    }
    // The new settings were saved in a fresh file and read back at the next start.
    test::GameHarness again(o);
    EXPECT_EQ(again.Pref("AdditionDifficulty"), "Hard");
  }
}

TEST(PrefsFile, AnUnwritableDataFolderKeepsSettingsInMemory) {
  const test::TempFolder base;
  std::ofstream(base.path() + "/plain-file") << "x";
  test::HarnessOptions o;
  o.folder = base.path() + "/plain-file/data";  // below a file: no one can create it
  {
    test::GameHarness h(o);
    Plays(h);
    h.Tap("OpenHomeSettingPanel");
    h.Tap("Sound");
    h.Frames(2);
    EXPECT_EQ(h.Pref("Sound"), "0");  // in memory
    EXPECT_EQ(h.Pref("AdditionDifficulty"), "Hard");
    EXPECT_TRUE(WarningContains(h, "kept in memory"));
    h.Sounds();
    h.Tap("CloseHomeSettingPanel");
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{});  // the in-memory setting is obeyed
  }
  test::GameHarness again(o);  // nothing reached the disk: defaults again
  EXPECT_EQ(again.Pref("Sound"), "");
}
