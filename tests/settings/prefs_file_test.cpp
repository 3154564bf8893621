// The game on top of a damaged or unwritable preferences file: it starts on defaults, says so
// once in the log, keeps the damaged file aside and plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <nlohmann/json.hpp>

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

// The copies of bad settings kept beside the file ("prefs.json.corrupt-<time>").
std::vector<std::string> KeptCopies(const std::string& prefsPath) {
  const fs::path p(prefsPath);
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(p.parent_path()))
    if (e.path().filename().string().rfind(p.filename().string() + ".corrupt-", 0) == 0)
      found.push_back(e.path().string());
  return found;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(PrefsFile, ACorruptFileIsKeptAsideAndTheGameStartsOnDefaults) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> damage;
  };
  const Case cases[] = {
      {"garbage", [](const std::string& p) { std::ofstream(p) << "{\"ints\": {\"Music\": 0,"; }},
      {"not an object", [](const std::string& p) { std::ofstream(p) << "[1, 2, 3]"; }},
      {"binary", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string("\0\xff\xfe", 3); }},
      {"over a megabyte",
       [](const std::string& p) {
         std::ofstream(p) << "{\"ints\": {}, \"x\": \"" << std::string(1 << 20, 'a') << "\"}";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempFolder folder;
    const test::HarnessOptions o = folder.Options();
    c.damage(folder.path() + "/" + o.prefsFile);
    {
      test::GameHarness h(o);
      EXPECT_TRUE(WarningContains(h, "preferences")) << "no warning";
      EXPECT_EQ(KeptCopies(h.PrefsPath()).size(), 1u);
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
    h.runtime().prefs.Flush();  // the warning comes once the writer thread has tried
    EXPECT_TRUE(WarningContains(h, "kept in memory"));
    h.Sounds();
    h.Tap("CloseHomeSettingPanel");
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{});  // the in-memory setting is obeyed
  }
  test::GameHarness again(o);  // nothing reached the disk: defaults again
  EXPECT_EQ(again.Pref("Sound"), "");
}

TEST(PrefsFile, SomethingOtherThanAFileAtThePathIsLeftAloneAndSettingsStayInMemory) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    fs::file_type type;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, fs::file_type::directory},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"a link to /dev/null", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
       fs::file_type::character},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       fs::file_type::character},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempFolder folder;
    const test::HarnessOptions o = folder.Options();
    const std::string path = folder.path() + "/" + o.prefsFile;
    c.make(path);
    {
      test::GameHarness h(o);
      EXPECT_TRUE(WarningContains(h, "kept in memory only"));
      Plays(h);
      EXPECT_EQ(h.Pref("AdditionDifficulty"), "Hard");  // in memory
      h.Frames(2);
    }
    EXPECT_EQ(fs::status(path).type(), c.type) << "what was there is still there";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{o.prefsFile}) << "nothing renamed or written beside it";
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
    test::GameHarness again(o);
    EXPECT_EQ(again.Pref("AdditionDifficulty"), "");
  }
}

TEST(PrefsFile, EveryBadStartKeepsItsOwnCopy) {
  const test::TempFolder folder;
  const test::HarnessOptions o = folder.Options();
  const std::string path = folder.path() + "/" + o.prefsFile;
  const std::string bad[] = {"{\"ints\": ", "[\"second\"]", "third"};
  for (const std::string& junk : bad) {
    std::ofstream(path) << junk;
    test::GameHarness h(o);
  }
  std::vector<std::string> kept;
  for (const std::string& copy : KeptCopies(path)) kept.push_back(ReadAll(copy));
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected(std::begin(bad), std::end(bad));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

TEST(PrefsFile, ValuesTheGameNeverWritesAreNamedOnceAndKeptUntilTheirKeyIsWritten) {
  const test::TempFolder folder;
  const test::HarnessOptions o = folder.Options();
  const std::string path = folder.path() + "/" + o.prefsFile;
  std::ofstream(path) << R"({"ints": {"Music": "0", "Age": 7, "Sound": 1},
                            "strings": {"RootDifficulty": "Expert", "Extra": "kept"}})";
  {
    test::GameHarness h(o);
    int warnings = 0;
    for (const nb::LogLine& l : h.runtime().log.Lines()) warnings += l.level == nb::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(WarningContains(h, "Age, Music, RootDifficulty"));
    EXPECT_TRUE(KeptCopies(path).empty()) << "the file is not corrupt";
    Plays(h);  // a text where a number belongs reads as absent: music on, as before
    h.Frames(2);
    h.runtime().prefs.Flush();  // the frame handed the write to the writer thread; wait for it
    const auto j = nlohmann::json::parse(ReadAll(path));
    EXPECT_EQ(j["ints"]["Music"], "0") << "kept while Music is not written";
    EXPECT_EQ(j["ints"]["Age"], 7);
    EXPECT_EQ(j["strings"]["RootDifficulty"], "Expert");
    EXPECT_EQ(j["strings"]["Extra"], "kept");
    EXPECT_EQ(j["strings"]["AdditionDifficulty"], "Hard");
    h.Tap("OpenHomeSettingPanel");
    h.Tap("Music");  // the absent value reads 1, so the toggle writes 0
    h.Frames(2);
  }
  const auto j = nlohmann::json::parse(ReadAll(path));
  EXPECT_EQ(j["ints"]["Music"], 0);
  EXPECT_EQ(j["ints"]["Age"], 7);
}

// A file of a megabyte of keys the game does not know is kept whole, yet a toggle's frame does
// not wait for it to be rewritten: the write happens on the writer thread, and several quick
// changes make one file with the last values.
TEST(PrefsFile, ALargeFileIsRewrittenOffTheFrameThatChangedIt) {
  const test::TempFolder folder;
  const test::HarnessOptions o = folder.Options();
  const std::string path = folder.path() + "/" + o.prefsFile;
  nlohmann::json ints = nlohmann::json::object();
  for (std::size_t i = 0, bytes = 0; bytes < 990000; ++i) {
    const std::string key = "Unknown" + std::to_string(i);
    ints[key] = i;
    bytes += key.size() + std::to_string(i).size() + 4;  // "key":n,
  }
  std::ofstream(path) << nlohmann::json{{"ints", ints}}.dump();
  ASSERT_LE(fs::file_size(path), nb::Prefs::kMaxFileBytes);
  using Clock = std::chrono::steady_clock;
  Clock::duration inFrames{}, onDisk{};
  test::GameHarness h(o);
  h.Tap("OpenHomeSettingPanel");
  for (int round = 0; round < 6; ++round) {
    const auto start = Clock::now();
    ASSERT_TRUE(h.Tap("Music")) << h.Why();
    h.Frames(1);
    const auto tapped = Clock::now();
    h.runtime().prefs.Flush();
    inFrames += tapped - start;
    onDisk += Clock::now() - tapped;
  }
  EXPECT_LT(inFrames * 4, onDisk) << "the frames of six toggles took "
                                  << std::chrono::duration<double, std::milli>(inFrames).count()
                                  << " ms, the writes after them "
                                  << std::chrono::duration<double, std::milli>(onDisk).count() << " ms";
  for (int i = 0; i < 5; ++i) h.Tap("Music");  // five quick changes, one file
  h.runtime().prefs.Flush();
  const auto j = nlohmann::json::parse(ReadAll(path));
  EXPECT_EQ(j["ints"]["Music"], 0);
  for (const auto& [key, value] : ints.items()) ASSERT_EQ(j["ints"][key], value) << "every unknown key kept";
  EXPECT_EQ(j["ints"]["Unknown7"], 7);
}
