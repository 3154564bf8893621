/*
 * Checks that the settings store keeps values across reopening and never loses a user's file,
 * whatever state that file is in. Each test gets a fresh folder, usually writes prefs.json by
 * hand, opens a store on it, and then judges by the values read, the log and the files left in the
 * folder. Rewriting goes through Flush, which reports the result, or SaveSoon, which hands the
 * changes to a writer. The fixture's log is shared by the stores of one test, so tests that count
 * or search messages per case clear it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/prefs/prefs.hpp"

namespace fs = std::filesystem;

// Gives each test its own folder, log and file path. The file itself does not exist until a test
// or a store writes it.
struct PrefsFile : ::testing::Test {
  nb::Log log;
  fs::path dir;
  std::string file;
  void SetUp() override {
    log.SetEcho(false);
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/nbprefsXXXXXX";
    dir = mkdtemp(tmpl);
    file = (dir / "prefs.json").string();
  }
  // Files in the folder whose names start with "prefs.json" + infix.
  std::vector<std::string> Beside(const std::string& infix) const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json" + infix, 0) == 0) found.push_back(e.path().string());
    // Searching backwards from position 0 can match only at the start, which makes it a prefix
    // test: ".corrupt-" finds every copy, whatever follows the dash.
    return found;
  }
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The comparison yields 0 or 1, so the sum is the number of warnings since the log was last
  // cleared.
  int Warnings() const {
    int n = 0;
    for (auto& l : log.Lines()) n += l.level == nb::LogLevel::Warning;
    return n;
  }
  void TearDown() override {
    // A test may have taken away the right to write in the folder, and without it the files inside
    // could not be removed.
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
  // A second store has only the file to go by, so these values prove the round trip through the
  // disk.
  nb::Prefs q(log);
  q.Open(file);
  EXPECT_EQ(q.GetInt("Music", 1), 0);
  EXPECT_EQ(q.GetString("AdditionDifficulty"), "Medium");
  // The key holds text, so asking for a number gives the caller's default, 7.
  EXPECT_EQ(q.GetInt("AdditionDifficulty", 7), 7);
  EXPECT_EQ(q.GetString("Missing", "Easy"), "Easy");
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PrefsFile, CorruptFileIsKeptAsideWithAWarningAndDefaultsUsed) {
  // Three ways to be corrupt: cut off halfway, not JSON at all, and valid JSON whose top level is
  // a list instead of an object.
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
    // Removed so that the next round again finds exactly one copy.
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
    // Without the write right no file can be created in the folder, though it can still be listed
    // and entered.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  nb::Prefs p(log);
  p.Open(file);
  p.SetInt("Sound", 0);
  EXPECT_FALSE(p.Flush());
  // A new change gives the second Flush something to write, so it fails again instead of having
  // nothing to do.
  p.SetInt("Sound", 1);
  EXPECT_FALSE(p.Flush());
  // The default 5 differs from both values set, so reading 1 shows that the latest change is still
  // in memory.
  EXPECT_EQ(p.GetInt("Sound", 5), 1);
  int warnings = 0;
  for (auto& l : log.Lines()) warnings += l.level == nb::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(PrefsFile, ALinkAtOurOwnPathIsNeitherReadNorWrittenThrough) {
  const std::string target = (dir / "elsewhere.json").string();
  { std::ofstream(target) << R"({"ints": {"Music": 0}})"; }
  fs::create_symlink(target, file);
  nb::Prefs p(log);
  p.Open(file);
  EXPECT_EQ(p.GetInt("Music", 1), 1) << "what the link points to is not read";
  EXPECT_TRUE(log.Contains("symbolic link"));
  p.SetInt("Music", 1);
  // Flush reports success, yet the link stays a link and its target keeps the old text, as the
  // next checks show.
  EXPECT_TRUE(p.Flush());
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(ReadAll(target), R"({"ints": {"Music": 0}})");
  EXPECT_TRUE(Beside(".corrupt-").empty());

  nb::Prefs named(log);  // a path the user named may be their own link
  named.Open(file, /*followLinks=*/true);
  EXPECT_EQ(named.GetInt("Music", 1), 0);
}

TEST_F(PrefsFile, AFileThatCannotBeReadIsNotCorruptAndIsNeverReplaced) {
  // A regular file whose reads fail whoever reads it: the start of our own address space.
  nb::Prefs proc(log);
  // Opening this file works, but reading from address 0 fails because nothing is mapped there, so
  // the failure comes from the read and not from the open.
  proc.Open("/proc/self/mem", /*followLinks=*/true);
  EXPECT_TRUE(log.Contains("cannot be read"));
  EXPECT_FALSE(log.Contains("kept aside"));
  EXPECT_EQ(proc.GetInt("Music", 1), 1);
  if (geteuid() == 0) return;  // root reads a mode-000 file; the case above stands for it
  { std::ofstream(file) << R"({"ints": {"Music": 0}})"; }
  // The folder stays writable, so the store could still swap in a new file by name; the test shows
  // that it does not.
  fs::permissions(file, fs::perms::none);
  log.Clear();
  nb::Prefs p(log);
  p.Open(file);
  EXPECT_TRUE(log.Contains("cannot be read"));
  p.SetInt("Music", 1);
  p.Flush();
  // The read right is given back only so that the test can compare the contents.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(ReadAll(file), R"({"ints": {"Music": 0}})");
  EXPECT_TRUE(Beside(".corrupt-").empty());
}

TEST_F(PrefsFile, NumbersOutsideThirtyTwoBitsAndWrongTypesSurviveAWrite) {
  {
    // Big is 2^32 and Neg is one below the smallest 32-bit number. Text and Num have the wrong
    // type for their section; Ok and Name are fine.
    std::ofstream(file) << R"({"ints": {"Big": 4294967296, "Neg": -2147483649, "Text": "1", "Ok": 3},
                               "strings": {"Num": 5, "Name": "x"}})";
  }
  nb::Prefs p(log);
  p.Open(file);
  EXPECT_EQ(p.GetInt("Big", 9), 9);
  EXPECT_EQ(p.GetInt("Text", 9), 9);
  EXPECT_EQ(p.GetString("Num", "d"), "d");
  // One warning names all four keys together, in alphabetical order, rather than one warning for
  // each.
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(log.Contains("Big, Neg, Num, Text"));
  p.SetInt("Ok", 4);
  // A key lives in one section at a time: setting Text as a string must also take the old "1" out
  // of "ints".
  p.SetString("Text", "now a text");
  ASSERT_TRUE(p.Flush());
  const auto j = nlohmann::json::parse(ReadAll(file));
  // Values the game cannot use are still written back unchanged beside the changed ones.
  EXPECT_EQ(j["ints"]["Big"], 4294967296LL);
  EXPECT_EQ(j["ints"]["Neg"], -2147483649LL);
  EXPECT_EQ(j["strings"]["Num"], 5);
  EXPECT_FALSE(j["ints"].contains("Text")) << "written, so the old value goes";
  EXPECT_EQ(j["strings"]["Text"], "now a text");
  EXPECT_EQ(j["ints"]["Ok"], 4);
}

// Values nested far deeper than anything the game writes: once they overflowed the stack at
// start (a copy that recursed per level), now the file is corrupt and kept aside whole.
TEST_F(PrefsFile, AFileNestedTooDeepIsKeptAsideNotACrash) {
  struct Case {
    const char* head;
    int levels;  // as many as fit under the size cap
    std::string open, close;
    const char* tail;
  };
  // Each nest takes about 900,000 bytes: 450,000 levels of 2 characters, or 150,000 of 6. The last
  // case closes "ints" first and nests in a section of another name, so Music is well formed there
  // and still must not be read.
  const Case cases[] = {
      {R"({"ints": {"Music": 0, "Deep": )", 450000, "[", "]", "}}"},
      {R"({"strings": {"Deep": )", 150000, "{\"a\":", "}", "}}"},
      {R"({"ints": {"Music": 0}, "other": )", 450000, "[", "]", "}"},
  };
  for (const Case& c : cases) {
    std::string text = c.head;
    for (int i = 0; i < c.levels; ++i) text += c.open;
    // An empty list is valid JSON, but an object key needs a value, so the innermost object gets a
    // 1.
    if (c.open != "[") text += "1";
    for (int i = 0; i < c.levels; ++i) text += c.close;
    text += c.tail;
    // Keeps the file under the size cap, so that depth and not length is what gets it refused.
    ASSERT_LT(text.size(), nb::Prefs::kMaxFileBytes);
    { std::ofstream(file, std::ios::binary) << text; }
    log.Clear();
    nb::Prefs p(log);
    p.Open(file);
    EXPECT_EQ(p.GetInt("Music", 1), 1) << c.head;
    EXPECT_TRUE(log.Contains("kept aside")) << c.head;
    const std::vector<std::string> copies = Beside(".corrupt-");
    ASSERT_EQ(copies.size(), 1u) << c.head;
    EXPECT_EQ(ReadAll(copies[0]), text) << "kept byte for byte";
    fs::remove(copies[0]);
  }
  // A few levels are still a value the store keeps as it was.
  { std::ofstream(file) << R"({"ints": {"Music": 0, "Odd": [[{"a": [1, "]"]}]]}})"; }
  log.Clear();
  nb::Prefs p(log);
  p.Open(file);
  EXPECT_EQ(p.GetInt("Music", 1), 0);
  EXPECT_FALSE(log.Contains("kept aside"));
  // Changing another key forces a rewrite, which must carry Odd along. The "]" inside its string
  // is text and closes no list.
  p.SetInt("Music", 1);
  ASSERT_TRUE(p.Flush());
  EXPECT_EQ(nlohmann::json::parse(ReadAll(file))["ints"]["Odd"], nlohmann::json::parse(R"([[{"a": [1, "]"]}]])"));
}

TEST_F(PrefsFile, ValuesOutsideTheRulesAreNamedButReadAsStored) {
  { std::ofstream(file) << R"({"ints": {"Music": 2, "Age": 1}, "strings": {"Level": "Expert", "Mode": "Duel"}})"; }
  nb::Prefs p(log);
  // Rules are set before Open, which checks the file against them. Music 2 is outside 0 to 1 and
  // Expert is not in its list, so both are named; Age 1 and Duel fit, and a key missing from the
  // file is no offence.
  p.SetRules({{"Music", true, 0, 1, {}},
              {"Age", true, 0, 2, {}},
              {"Level", false, 0, 0, {"Easy", "Hard"}},
              {"Mode", false, 0, 0, {"Single", "Duel"}},
              {"Absent", true, 0, 1, {}}});
  p.Open(file);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(log.Contains("never writes, kept as they are until changed: Level, Music"));
  EXPECT_EQ(p.GetInt("Music", 1), 2);
  EXPECT_EQ(p.GetString("Level"), "Expert");
}

TEST_F(PrefsFile, OnlyTempFilesLeftByADeadWriterAreRemovedAtStart) {
  const auto make = [&](const std::string& name) {
    std::ofstream(dir / name) << "partial";
    return (dir / name).string();
  };
  // A temp name is "prefs.json.tmp", alone or with a dash and six characters. The one called
  // longer has eight after the dash and other belongs to another file, so both must stay.
  const std::string stale = make("prefs.json.tmp-a1B2c3");
  const std::string legacy = make("prefs.json.tmp");
  const std::string live = make("prefs.json.tmp-LiveOn");
  const std::string longer = make("prefs.json.tmp-notOurs1");
  const std::string other = make("other.json.tmp-a1B2c3");
  const int fd = ::open(live.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // A flock belongs to the open file, not to the process, so the store meets this lock even though
  // it runs in the same process. The descriptor must stay open until Open has returned.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as a writer in another game holds its temp
  nb::Prefs p(log);
  p.Open(file);
  ::close(fd);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(legacy));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(longer));
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(PrefsFile, TwoGamesWritingOneFileNeverLeaveItEmptyOrHalfWritten) {
  std::atomic<bool> done{false};
  const auto game = [&](int id) {
    // Each thread has its own log and store, so the two games share nothing but the file.
    nb::Log own;
    own.SetEcho(false);
    nb::Prefs p(own);
    p.Open(file);
    for (int i = 0; i < 150; ++i) {
      p.SetInt("Writer", id);
      // The padding grows from 4000 to 5490 characters and its key and letter differ per game, so
      // the file keeps changing in length and content while it is being read.
      p.SetString("Pad" + std::to_string(id), std::string(4000 + i * 10, char('a' + id)));
      p.Flush();
    }
  };
  int bad = 0, seen = 0;
  std::thread reader([&] {
    while (!done) {
      std::ifstream in(file, std::ios::binary);
      // Until the first write lands there is no file, which is not counted as a read.
      if (!in) continue;
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      ++seen;
      // Empty text is not valid JSON either, so this catches an emptied file as well as a
      // half-written one.
      if (!nlohmann::json::accept(text)) ++bad;
    }
  });
  std::thread a(game, 1), b(game, 2);
  a.join();
  b.join();
  // Set only after both writers have ended, so the reader watches through the last write.
  done = true;
  reader.join();
  EXPECT_EQ(bad, 0) << "of " << seen << " reads";
  nb::Prefs last(log);
  last.Open(file);
  // Either game may have written last; only a missing or foreign value would be wrong.
  EXPECT_TRUE(last.GetInt("Writer") == 1 || last.GetInt("Writer") == 2);
  EXPECT_TRUE(Beside(".tmp").empty()) << "no temp left behind";
  EXPECT_EQ(Warnings(), 0);
}

// The end of a frame hands the changes over and returns; what was handed over is on the disk
// once the store closes, and a folder that refuses the writes is warned about once.
TEST_F(PrefsFile, ChangesHandedToTheWriterReachTheDiskAndFailuresAreWarnedOnce) {
  {
    nb::Prefs p(log);
    p.Open(file);
    for (int i = 0; i < 50; ++i) {
      p.SetInt("Counter", i);
      p.SaveSoon();
      // Handing over clears the dirty mark at once, whether or not the writer has reached the disk
      // yet.
      EXPECT_FALSE(p.Dirty());
    }
    // Fifty saves of Counter may still be under way, and none of them may bring the key back after
    // this deletion.
    p.DeleteKey("Counter");
    p.SetString("Last", "yes");
    p.SaveSoon();
  }
  // Safe to read only here, after the closing brace has destroyed the store and so finished its
  // writes.
  const auto j = nlohmann::json::parse(ReadAll(file));
  EXPECT_FALSE(j["ints"].contains("Counter"));
  EXPECT_EQ(j["strings"]["Last"], "yes");

  std::ofstream(dir / "plain") << "x";
  nb::Prefs q(log);
  q.Open((dir / "plain" / "prefs.json").string());
  for (int i = 0; i < 3; ++i) {
    q.SetInt("Sound", i);
    q.SaveSoon();
    // Flush tells the caller about each failure, while the log gets a single warning for all three
    // rounds.
    EXPECT_FALSE(q.Flush());
  }
  EXPECT_EQ(q.GetInt("Sound"), 2);
  EXPECT_EQ(Warnings(), 1);
}

// The reader goes straight from the text to the store: nested values, sections of the wrong
// shape and keys given twice must come out as a document reader would give them.
TEST_F(PrefsFile, TheFileReadsAsADocumentReaderWouldReadIt) {
  struct Case {
    const char* text;
    int music;            // GetInt("Music", -1)
    const char* written;  // the "ints" section after one unrelated write
  };
  // Of a key given twice the last one counts, even with the wrong type: 0 then "x" reads as the
  // default -1. A section that is a list holds no settings and is replaced by the next write. The
  // expected text has its keys sorted because the JSON library's objects keep them in order.
  const Case cases[] = {
      {R"({"ints": {"Music": 0, "Odd": {"a": [1, {"b": null}], "c": true}}})", 0,
       R"({"Music":0,"Odd":{"a":[1,{"b":null}],"c":true},"Set":1})"},
      {R"({"ints": {"Music": 0, "Music": 1}})", 1, R"({"Music":1,"Set":1})"},
      {R"({"ints": {"Music": 0, "Music": "x"}})", -1, R"({"Music":"x","Set":1})"},
      {R"({"ints": {"Music": "x", "Music": 1}})", 1, R"({"Music":1,"Set":1})"},
      {R"({"ints": [{"Music": 0}, 1], "strings": {"Music": "t"}, "other": {"ints": {"Music": 5}}})", -1,
       R"({"Set":1})"},
      {R"({"ints": {"Music": 1.5, "Deep": [[[]]]}})", -1, R"({"Deep":[[[]]],"Music":1.5,"Set":1})"},
  };
  for (const Case& c : cases) {
    { std::ofstream(file) << c.text; }
    nb::Prefs p(log);
    p.Open(file);
    EXPECT_EQ(p.GetInt("Music", -1), c.music) << c.text;
    EXPECT_TRUE(Beside(".corrupt-").empty()) << c.text;
    // An unrelated change makes the store write the whole file, which shows what it kept of the
    // rest.
    p.SetInt("Set", 1);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file))["ints"].dump(), c.written) << c.text;
  }
}

// The game's own files take a quick path; every text near its edge must read as the full reader
// reads it: the same values, the same corrupt files.
TEST_F(PrefsFile, FilesAtTheEdgeOfTheGamesOwnShapeReadAsAnyOther) {
  struct Case {
    const char* text;
    int music;         // GetInt("Music", -1)
    const char* name;  // GetString("Name", "-")
    bool corrupt;
  };
  // The cases sit on both sides of a limit: -2147483648 still fits, 2147483648 is one too many and
  // reads as the default, yet the file is not corrupt. Likewise 1e0 is valid JSON but no integer,
  // whereas 01 is not JSON at all. When "ints" comes twice, Music is taken from the second.
  const Case cases[] = {
      {R"({"ints":{"Music":0},"strings":{"Name":"Ann"}})", 0, "Ann", false},
      {" {\n \"ints\": {\t\"Music\" : 1 }\r\n}\n", 1, "-", false},
      {R"({"ints": {"Music": -0}})", 0, "-", false},
      {R"({"ints": {"Music": -2147483648}})", INT32_MIN, "-", false},
      {R"({"ints": {"Music": 2147483648}})", -1, "-", false},
      {R"({"ints": {"Music": 1e0, "Sound": 1.0}})", -1, "-", false},
      {R"({"ints": {"Music": 01}})", -1, "-", true},
      {R"({"ints": {"Music": -}})", -1, "-", true},
      {R"({"strings": {"Name": "Zo\u00eb"}})", -1, "Zoë", false},
      {R"({"strings": {"Name": "Zoë", "Music": "1"}})", -1, "Zoë", false},
      {R"({"strings": {"Name": "a\"b"}})", -1, "a\"b", false},
      {R"({"ints": {"Z": 1, "Music": 1, "A": 0}, "ints": {"Music": 0}})", 0, "-", false},
      {R"({"ints": {"Music": 1}, "other": 3})", 1, "-", false},
      {R"({"ints": {"Music": 1}} x)", -1, "-", true},
      {R"({"ints": {"Music": 1},})", -1, "-", true},
      {R"({"ints": {"Music": 1})", -1, "-", true},
      {R"({"strings": {"Name": "Ann})", -1, "-", true},
      {"{}", -1, "-", false},
  };
  for (const Case& c : cases) {
    // Copies left by earlier corrupt cases would make this one look corrupt too.
    for (const std::string& old : Beside(".corrupt-")) fs::remove(old);
    { std::ofstream(file) << c.text; }
    nb::Prefs p(log);
    p.Open(file);
    EXPECT_EQ(p.GetInt("Music", -1), c.music) << c.text;
    EXPECT_EQ(p.GetString("Name", "-"), c.name) << c.text;
    // A copy must exist exactly when the case is marked corrupt, so a wrongly refused file fails
    // as surely as a wrongly accepted one.
    EXPECT_EQ(Beside(".corrupt-").empty(), !c.corrupt) << c.text;
  }
}
