#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/prefs.hpp"

namespace fs = std::filesystem;

struct PrefsFile : ::testing::Test {
  nb::Log log;
  fs::path dir;
  std::string file;
  void SetUp() override {
    log.SetEcho(false);
    char tmpl[] = "/tmp/nbprefsXXXXXX";
    dir = mkdtemp(tmpl);
    file = (dir / "prefs.json").string();
  }
  // Files in the folder whose names start with "prefs.json" + infix.
  std::vector<std::string> Beside(const std::string& infix) const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json" + infix, 0) == 0) found.push_back(e.path().string());
    return found;
  }
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int Warnings() const {
    int n = 0;
    for (auto& l : log.Lines()) n += l.level == nb::LogLevel::Warning;
    return n;
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
};

TEST_F(PrefsFile, TypedValuesSurviveReopenAndWrongTypeReadsDefault) {
  {
    nb::Prefs p(log);
    p.Open(file);
    p.SetInt("Music", 0);
    p.SetString("AdditionDifficulty", "Medium");
    EXPECT_EQ(p.GetInt("Music", 1), 0) << "visible at once";
    ASSERT_TRUE(p.Flush());
  }
  nb::Prefs q(log);
  q.Open(file);
  EXPECT_EQ(q.GetInt("Music", 1), 0);
  EXPECT_EQ(q.GetString("AdditionDifficulty"), "Medium");
  EXPECT_EQ(q.GetInt("AdditionDifficulty", 7), 7);
  EXPECT_EQ(q.GetString("Missing", "Easy"), "Easy");
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PrefsFile, CorruptFileIsKeptAsideWithAWarningAndDefaultsUsed) {
  for (const char* junk : {"{\"ints\": {\"Music\": 0", "\x01\x02 not json", "[1,2,3]"}) {
    { std::ofstream(file) << junk; }
    log.Clear();
    nb::Prefs p(log);
    p.Open(file);
    EXPECT_EQ(p.GetInt("Music", 1), 1) << junk;
    EXPECT_TRUE(log.Contains("kept aside")) << junk;
    const std::vector<std::string> copies = Beside(".corrupt-");
    ASSERT_EQ(copies.size(), 1u) << junk;
    EXPECT_EQ(ReadAll(copies[0]), junk) << "the bad file is kept, byte for byte";
    fs::remove(copies[0]);
    p.SetInt("Music", 0);
    EXPECT_TRUE(p.Flush()) << "and a good file replaces it";
  }
}

TEST_F(PrefsFile, UnwritableFolderWarnsOnceAndKeepsSettingsInMemory) {
  if (geteuid() == 0) {
    // root writes anywhere; a path below a regular file can never be created instead.
    std::ofstream(dir / "plain") << "x";
    file = (dir / "plain" / "prefs.json").string();
  } else {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  nb::Prefs p(log);
  p.Open(file);
  p.SetInt("Sound", 0);
  EXPECT_FALSE(p.Flush());
  p.SetInt("Sound", 1);
  EXPECT_FALSE(p.Flush());
  EXPECT_EQ(p.GetInt("Sound", 5), 1);
  int warnings = 0;
  for (auto& l : log.Lines()) warnings += l.level == nb::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}
