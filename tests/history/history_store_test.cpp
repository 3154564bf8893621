// Opening the history file whatever state it is in, and writing a game all or nothing, even
// when the process is killed right after.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "history/history_store.hpp"
#include "history/migrations.hpp"
#include "history_fixture.hpp"
#include "support/game_harness.hpp"

namespace fs = std::filesystem;
using history::GameRow;
using history::HistoryStore;

namespace {

// The copies kept beside the file ("<name>.corrupt-<time>"), journals left out.
std::vector<std::string> KeptCopies(const std::string& path) {
  const fs::path p(path);
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(p.parent_path())) {
    const std::string name = e.path().filename().string();
    // A database moved aside together with its write-ahead log would otherwise count as two
    // copies, and the tests expect exactly one.
    if (name.rfind(p.filename().string() + ".corrupt-", 0) == 0 && name.find("-wal") == std::string::npos)
      found.push_back(e.path().string());
  }
  return found;
}

// The id is not compared, because the store gives it and the game handed in has none to match. The
// seconds are left out of the tie so that they can be compared with the tolerance of
// EXPECT_DOUBLE_EQ.
void ExpectSameGame(const GameRow& want, const GameRow& got) {
  EXPECT_EQ(got.profile, want.profile);
  EXPECT_EQ(got.module, want.module);
  EXPECT_EQ(got.mode, want.mode);
  EXPECT_EQ(got.difficulty, want.difficulty);
  EXPECT_EQ(got.startedAt, want.startedAt);
  EXPECT_DOUBLE_EQ(got.seconds, want.seconds);
  // Must stop here on a difference, since the loop indexes both lists by the length of one.
  ASSERT_EQ(got.answers.size(), want.answers.size());
  for (std::size_t i = 0; i < want.answers.size(); ++i) {
    const history::AnswerRow &w = want.answers[i], &g = got.answers[i];
    EXPECT_EQ(std::tie(g.operand1, g.operand2, g.operation, g.given, g.expected, g.correct),
              std::tie(w.operand1, w.operand2, w.operation, w.given, w.expected, w.correct))
        << "answer " << i;
    EXPECT_DOUBLE_EQ(g.seconds, w.seconds) << "answer " << i;
  }
}

// A database as the first schema wrote it, with one child and one game of three answers.
void MakeVersionOne(const std::string& path) {
  history::Connection db(path);
  // Runs the first migration alone, so the tables are the old ones and the later migrations are
  // still to be applied when the store opens the file.
  db.Execute(history::Migrations().at(0).sql);
  // The game has id 7 so that a test can tell a kept id from a newly given one. Of its answers one
  // is right, one is wrong and one was not given (NULL). user_version is set last and marks the
  // file as being at schema 1.
  db.Execute(
      "INSERT INTO profiles VALUES (1, 'Ana', 'fox');"
      "INSERT INTO games VALUES (7, 1, 'Multiplication', 'Quiz', 'Easy', 1709308800, 42.5);"
      "INSERT INTO answers VALUES (1, 7, 0, 3, 4, 'x', 12, 12, 1, 2.0), (1, 7, 1, 6, 7, 'x', 40, 42, 0, 5.5),"
      " (1, 7, 2, 9, 9, 'x', NULL, 81, 0, 10.0);"
      "PRAGMA user_version = 1;");
}

}  // namespace

TEST(HistoryOpen, BringsAnyOlderFileToTheLatestSchemaKeepingItsGames) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::size_t games;  // already in the file
  };
  // With no file the step does nothing and the store has to create it. An empty file is a valid
  // empty SQLite database, so it must be brought up in the same way, without a warning.
  const Case cases[] = {
      {"no file", [](const std::string&) {}, 0},
      {"an empty file", [](const std::string& p) { test::WriteBytes(p, ""); }, 0},
      {"a file of the first schema", MakeVersionOne, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string path = folder.path() + "/history.db";
    c.make(path);
    {
      // The inner block closes the store before the checks below open the file on a connection of
      // their own.
      test::QuietLog log;
      HistoryStore store(log, path);
      EXPECT_EQ(store.Path(), path);
      EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
      // Child 1 is the one MakeVersionOne inserts; in the two fresh cases there is no such child
      // and the list is empty.
      const std::vector<GameRow> before = store.RecentGames(1, 10);
      ASSERT_EQ(before.size(), c.games);
      if (c.games) {
        EXPECT_EQ(before[0].id, 7);
        ASSERT_EQ(before[0].answers.size(), 3u);
        EXPECT_EQ(before[0].answers[1].given, 40);
        EXPECT_FALSE(before[0].answers[2].given.has_value());
        // The new schema's per-fact reading finds the old answers, and the game's totals were
        // counted from them.
        EXPECT_EQ(store.LastAnswersPerFact(1, "x", 5).size(), 3u);
        // The period runs from the epoch to 2^40 seconds, far past any date used here, so the one
        // old game is surely inside it.
        const auto accuracy = store.AccuracyPerWeek(1, {0, std::int64_t(1) << 40, 0});
        ASSERT_EQ(accuracy.size(), 1u);
        EXPECT_EQ(std::tie(accuracy[0].answers, accuracy[0].correct), std::make_tuple(3, 1));
      }
      // The old file already has a child to play as. A fresh one has none, and a game needs a
      // profile that exists.
      const std::int64_t profile = c.games ? 1 : *store.AddProfile("Ben", "owl");
      ASSERT_TRUE(store.RecordGame(test::MarkedGame(profile, "Addition", "Hard", 1709395200, 30, "RRW")));
      EXPECT_EQ(store.RecentGames(profile, 10).size(), c.games + 1);
    }
    // Ask gives -1 when a query returns no row, which matches neither of the numbers expected
    // here.
    EXPECT_EQ(test::Ask(path, "PRAGMA user_version"), history::LatestSchemaVersion());
    EXPECT_EQ(test::Ask(path,
                        "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN"
                        " ('games_by_time', 'answers_by_fact')"),
              2);
    history::Connection db(path);
    // SQLite keeps the WAL mode in the file itself, so a new connection sees what the store had
    // set.
    EXPECT_EQ(db.TextPragma("journal_mode"), "wal");
  }
}

TEST(HistoryOpen, AFileItMustNotChangeIsLeftAsItIsAndTheRunKeepsItsHistoryInMemory) {
  struct Case {
    const char* what;
    const char* warning;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a newer game's file", "newer schema",
       [](const std::string& p) {
         // One version above the latest is enough to make the file too new, and the table with its
         // row gives it content that must survive.
         history::Connection db(p);
         db.Execute("CREATE TABLE future(x); INSERT INTO future VALUES (1); PRAGMA user_version = " +
                    std::to_string(history::LatestSchemaVersion() + 1));
       }},
      {"a folder", "cannot be used", [](const std::string& p) { fs::create_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string path = folder.path() + "/history.db";
    c.make(path);
    // A folder has no bytes to read, so both readings are "" there and the comparison below
    // matters for the newer file.
    const std::string bytes = fs::is_regular_file(path) ? test::ReadBytes(path) : "";
    {
      test::QuietLog log;
      HistoryStore store(log, path);
      EXPECT_EQ(store.Path(), "");
      ASSERT_EQ(log.Warnings().size(), 1u);
      EXPECT_NE(log.Warnings()[0].find(c.warning), std::string::npos) << log.Warnings()[0];
      const auto profile = store.AddProfile("Ana", "fox");
      ASSERT_TRUE(profile);
      // Recording must still work when the file can't be used, so that the game can go on; only
      // keeping the history past this run is lost.
      EXPECT_TRUE(store.RecordGame(test::MarkedGame(*profile, "Addition", "Easy", 1709308800, 30, "RRRR")));
      EXPECT_EQ(store.RecentGames(*profile, 5).size(), 1u);
    }
    // Read again after the store is gone, so that a write made while closing would show as well.
    EXPECT_EQ(fs::is_regular_file(path) ? test::ReadBytes(path) : "", bytes);
    EXPECT_TRUE(KeptCopies(path).empty());
  }
}

TEST(HistoryOpen, ALockedFileIsNeverMovedAside) {
  test::TempFolder folder;
  const std::string path = folder.path() + "/history.db";
  history::Connection other(path);
  // CREATE TABLE is committed on its own before BEGIN EXCLUSIVE; the insert stays open, and the
  // lock is held while the store below tries to open the file.
  other.Execute("CREATE TABLE t(x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);");
  test::QuietLog log;
  HistoryStore store(log, path);
  EXPECT_EQ(store.Path(), "");
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("locked"), std::string::npos) << log.Warnings()[0];
  // A lock says nothing about damage. Moving the file would take it from under the connection that
  // is still writing to it.
  EXPECT_TRUE(KeptCopies(path).empty());
  other.Execute("COMMIT");
}

TEST(HistoryOpen, ADamagedFileIsKeptAsideWithOneWarningAndAFreshOneStarted) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
  };
  // A real file of 300 games, checkpointed and closed, for the damage to work on.
  const auto full = [](const std::string& p) {
    // The store is local, so it is closed when the lambda returns and the damage is done to a file
    // nobody has open.
    test::QuietLog log;
    HistoryStore store(log, p);
    const std::int64_t ana = *store.AddProfile("Ana", "fox");
    for (int i = 0; i < 300; ++i)
      store.RecordGame(test::MarkedGame(ana, "Division", "Medium", 1709308800 + i * 600, 60, "RRWRRWRRWR"));
  };
  // The garbage lacks SQLite's header and shows at once. The other two start from a real database
  // and keep its first bytes, so the header still looks right and the damage has to be found
  // further in.
  const Case cases[] = {
      {"garbage bytes", [](const std::string& p) { test::WriteBytes(p, std::string(8192, '\x5a') + "not sqlite"); }},
      {"a truncated database",
       [&](const std::string& p) {
         full(p);
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"pages overwritten",
       [&](const std::string& p) {
         full(p);
         std::string bytes = test::ReadBytes(p);
         // Overwrites bytes 12288 to 32767, or up to the end of a shorter file, and leaves what
         // comes before them.
         for (std::size_t i = 4096 * 3; i < 4096 * 8 && i < bytes.size(); ++i) bytes[i] = char(i * 31);
         test::WriteBytes(p, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string path = folder.path() + "/history.db";
    c.damage(path);
    // Taken before the store opens the file, to show below that the copy kept aside is the damaged
    // file byte for byte.
    const std::string damaged = test::ReadBytes(path);
    {
      test::QuietLog log;
      HistoryStore store(log, path);
      EXPECT_EQ(store.Path(), path);
      ASSERT_EQ(log.Warnings().size(), 1u);
      EXPECT_NE(log.Warnings()[0].find("kept aside as " + path + ".corrupt-"), std::string::npos) << log.Warnings()[0];
      const std::vector<std::string> kept = KeptCopies(path);
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(test::ReadBytes(kept[0]), damaged);
      // The fresh file holds nothing of the old one and takes games.
      EXPECT_TRUE(store.Profiles().empty());
      const std::int64_t ben = *store.AddProfile("Ben", "owl");
      ASSERT_TRUE(store.RecordGame(test::MarkedGame(ben, "Addition", "Easy", 1709308800, 20, "RR")));
    }
    // A second start finds the fresh file in order: no warning, and still the one copy from the
    // first time. Ben was the first child added to it, so his id is 1.
    test::QuietLog log;
    HistoryStore again(log, path);
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_EQ(again.RecentGames(1, 5).size(), 1u);
    EXPECT_EQ(KeptCopies(path).size(), 1u);
  }
}

TEST(HistoryRecord, AGameWithAnAnswerThatCannotBeStoredLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::function<void(GameRow&)> spoil;
  };
  // The first three fail on an answer, after the game and some good answers may already have been
  // written: five for question 6, nine for the last one. They show that earlier rows are taken
  // back too. The last case has sound answers but no child to belong to.
  const Case cases[] = {
      {"negative seconds at question 6", [](GameRow& g) { g.answers[5].seconds = -1; }},
      {"no time at question 6", [](GameRow& g) { g.answers[5].seconds = std::numeric_limits<double>::quiet_NaN(); }},
      {"no operation at the last question", [](GameRow& g) { g.answers.back().operation.clear(); }},
      {"a profile that does not exist", [](GameRow& g) { g.profile = 99; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const std::string path = folder.path() + "/history.db";
    test::QuietLog log;
    HistoryStore store(log, path);
    const std::int64_t ana = *store.AddProfile("Ana", "fox");
    GameRow bad = test::MarkedGame(ana, "Addition", "Easy", 1709308800, 60, "RRRRRRRRRR");
    c.spoil(bad);
    // A failed recording is reported by the result and by one warning, not by an exception.
    EXPECT_FALSE(store.RecordGame(bad));
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Asked on a second connection while the store is still open, so it sees what has been
    // committed and nothing that is pending.
    EXPECT_EQ(test::Ask(path, "SELECT count(*) FROM games"), 0);
    EXPECT_EQ(test::Ask(path, "SELECT count(*) FROM answers"), 0);
    // The store goes on: the next game is written whole.
    ASSERT_TRUE(store.RecordGame(test::MarkedGame(ana, "Addition", "Easy", 1709308900, 60, "RRRRRRRRRR")));
    // Exactly the ten of the good game: none of the refused game's answers may slip in with the
    // next commit.
    EXPECT_EQ(test::Ask(path, "SELECT count(*) FROM answers"), 10);
  }
}

TEST(HistoryRecord, AGameSurvivesTheProcessBeingKilledRightAfterItIsRecorded) {
  test::TempFolder folder;
  const std::string path = folder.path() + "/history.db";
  // Built before the fork so that parent and child hold the same game to compare. Its profile is
  // 1, the id the child process checks that it gets.
  GameRow game = test::MarkedGame(1, "Multiplication", "Hard", 1709308800, 95.25, "RWRRWRRRWR");
  game.answers[3].given.reset();
  // Forked before this test opens any store, because an SQLite connection must not be carried over
  // into a child process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child records and dies at once: no destructor, no close, no checkpoint.
    test::QuietLog log;
    HistoryStore store(log, path);
    // The child must leave by _exit: returning would let it go on as a second test runner. Code 3
    // says that recording failed, 4 that the kill did not work.
    if (store.AddProfile("Ana", "fox") != 1 || !store.RecordGame(game)) ::_exit(3);
    ::raise(SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Death by SIGKILL also proves that the recording reported success, since the child exits with 3
  // otherwise.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // The game is only in the write-ahead log the killed process left.
  EXPECT_TRUE(fs::exists(path + "-wal"));
  test::QuietLog log;
  // Opening the file again recovers the committed game from the log, and must do so without taking
  // the leftover for damage.
  HistoryStore store(log, path);
  EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
  const std::vector<GameRow> games = store.RecentGames(1, 5);
  ASSERT_EQ(games.size(), 1u);
  ExpectSameGame(game, games[0]);
}
