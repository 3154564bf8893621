// What the grown-up corner and the mastery map read back, on a scripted month of two children,
// and the CSV a parent exports: the same answers from the SQLite store, from the plain store of
// the browser, and from the plain store read back from its files.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <tuple>

#include "history/history_store.hpp"
#include "history_fixture.hpp"
#include "progress/calendar.hpp"
#include "progress/csv.hpp"
#include "progress/plain_history_store.hpp"

using history::HistoryStore;
using history::Period;
using test::MarkedGame;
using test::UtcTime;

namespace {

// PlainReopened is the kind with files behind it and the one that Stores::Reopen rebuilds; the
// other two go on with the same store object.
enum class Kind { Sqlite, Plain, PlainReopened };

// Googletest puts this after the test's name, as in
// EveryStore/HistoryExport.HasOneLinePerAnswerOldestGameFirst/Plain, so each kind needs its own
// name made of letters and digits.
std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
  return info.param == Kind::Sqlite ? "Sqlite" : info.param == Kind::Plain ? "Plain" : "PlainReopened";
}

// A store of the kind; a plain one that is reopened keeps its files in a fresh folder.
class Stores {
 public:
  // The folder has to exist and base_ has to be set before Make runs, because Make hands base_ to
  // the plain store. For the other two kinds base_ stays empty.
  Stores(Kind kind, nb::Log& log) : kind_(kind), log_(log) {
    if (kind == Kind::PlainReopened) {
      // mkdtemp writes the folder's final name over the X's, so this must be a writable array and
      // not a pointer to a literal.
      char folder[] = "/tmp/nb-plain-history-XXXXXX";
      base_ = std::string(::mkdtemp(folder)) + "/history";
    }
    store_ = Make();
  }
  // base_ is "<folder>/history", so its parent is the whole temporary folder. With an empty base_
  // there is no folder to remove.
  ~Stores() {
    if (!base_.empty()) std::filesystem::remove_all(std::filesystem::path(base_).parent_path());
  }
  // Tests write store-> for the history itself and store. for Reopen. A reference or pointer taken
  // here does not outlive a Reopen of the PlainReopened kind.
  progress::HistoryQueries& operator*() { return *store_; }
  progress::HistoryQueries* operator->() { return store_.get(); }
  // What a later start of the game reads back (the same store when it lives in memory).
  void Reopen() {
    // A new store of the other two kinds would not hold the recorded games, so they are left as
    // they are and the tests can call Reopen without asking for the kind.
    if (kind_ != Kind::PlainReopened) return;
    // The old store is destroyed before the next is made, so two stores are not alive over the
    // same files at once, and the new one has nothing but the files to read from.
    store_.reset();
    store_ = Make();
  }

 private:
  std::unique_ptr<progress::HistoryQueries> Make() {
    if (kind_ == Kind::Sqlite) return std::make_unique<HistoryStore>(log_, "");
    return std::make_unique<progress::PlainHistoryStore>(log_, base_);
  }
  Kind kind_;
  // Held by reference and passed to each store made, so the log must be declared before the Stores
  // object and outlive it.
  nb::Log& log_;
  std::string base_;
  std::unique_ptr<progress::HistoryQueries> store_;
};

using Totals = std::tuple<std::string, int, double>;
using Accuracy = std::tuple<std::string, std::string, std::string, int, int>;

// Tuples compare with == and are printed by googletest when they differ. The seconds are compared
// exactly, which works because the script uses whole numbers, whose sums a double holds exactly.
std::vector<Totals> Flat(const std::vector<history::PlayTotals>& rows) {
  std::vector<Totals> out;
  for (const auto& r : rows) out.emplace_back(r.start, r.games, r.seconds);
  return out;
}

// March 2024 (the 1st is a Friday; the 4th, 11th, 18th and 25th are Mondays) for Ana, with a
// game of hers on each side of the month and a game of Ben's in the middle of it.
class ScriptedMonth : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    ana = *store->AddProfile("Ana", "fox");
    ben = *store->AddProfile("Ben", "owl");
    // In order of time: eight games of Ana's, six of them inside March UTC, and one of Ben's. Each
    // has ten marks, so an accuracy can be counted from the strings by eye.
    const struct {
      std::int64_t profile;
      std::int64_t at;
      const char* module;
      const char* difficulty;
      double seconds;
      const char* marks;
    } script[] = {
        {ana, UtcTime(2024, 2, 28, 17, 0), "Addition", "Easy", 40, "RRRRRRRRRR"},
        {ana, UtcTime(2024, 3, 1, 16, 0), "Addition", "Easy", 60, "RRRRRRRRRW"},
        {ana, UtcTime(2024, 3, 1, 18, 0), "Addition", "Easy", 90, "RRRRRRRRWW"},
        {ben, UtcTime(2024, 3, 4, 17, 0), "Addition", "Easy", 45, "WWWWWWWWWW"},
        {ana, UtcTime(2024, 3, 4, 17, 0), "Multiplication", "Medium", 120, "RRRRRWWWWW"},
        {ana, UtcTime(2024, 3, 10, 23, 30), "Multiplication", "Medium", 100, "RRRRRRWWWW"},
        {ana, UtcTime(2024, 3, 12, 10, 0), "Addition", "Hard", 80, "RRRRRRRRRR"},
        {ana, UtcTime(2024, 3, 31, 12, 0), "Division", "Easy", 50, "RRRRRRRWWW"},
        {ana, UtcTime(2024, 4, 1, 0, 30), "Addition", "Easy", 30, "RRRRRRRRRR"},
    };
    // A failed ASSERT in SetUp makes googletest skip the test's body, so the queries don't run on
    // half a script.
    for (const auto& s : script)
      ASSERT_TRUE(store->RecordGame(MarkedGame(s.profile, s.module, s.difficulty, s.at, s.seconds, s.marks)));
    // From here on the PlainReopened tests read what went through the files, not what the
    // recording store had in memory.
    store.Reopen();
  }
  // Covers the whole test, SetUp included. The streamed front() is evaluated only when the check
  // fails, so it is not called on an empty list.
  void TearDown() override { EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front(); }

  // Start, end and the offset east of UTC in seconds. The game on 1 April at 00:30 lies just past
  // the end.
  const Period march{UtcTime(2024, 3, 1, 0, 0), UtcTime(2024, 4, 1, 0, 0), 0};
  // The order of these members matters: store is built from log and keeps a reference to it, so
  // log has to come first and be destroyed last.
  test::QuietLog log;
  Stores store{GetParam(), log};
  std::int64_t ana = 0, ben = 0;
};

}  // namespace

TEST_P(ScriptedMonth, GamesAndTimePerDayAndPerWeekFollowTheLocalCalendar) {
  // The two games of 1 March add up to 60 + 90 = 150 seconds. Days without a game get no row.
  EXPECT_EQ(Flat(store->PlayPerDay(ana, march)), (std::vector<Totals>{{"2024-03-01", 2, 150},
                                                                      {"2024-03-04", 1, 120},
                                                                      {"2024-03-10", 1, 100},
                                                                      {"2024-03-12", 1, 80},
                                                                      {"2024-03-31", 1, 50}}));
  // An hour east of UTC the month starts and ends an hour earlier, and Sunday's late game falls
  // on Monday, into the next week.
  const Period eastMarch{march.from - 3600, march.to - 3600, 3600};
  // The game at 23:30 UTC on 10 March is at 00:30 on the 11th here, so its 100 seconds change rows
  // while the others stay.
  EXPECT_EQ(Flat(store->PlayPerDay(ana, eastMarch)), (std::vector<Totals>{{"2024-03-01", 2, 150},
                                                                          {"2024-03-04", 1, 120},
                                                                          {"2024-03-11", 1, 100},
                                                                          {"2024-03-12", 1, 80},
                                                                          {"2024-03-31", 1, 50}}));
  // A week is named by its Monday even when that lies before the period, but only games inside the
  // period count: the week of 26 February has 150 seconds, without the 40 of the game on the 28th.
  // The week of 18 March had no game and has no row.
  EXPECT_EQ(Flat(store->PlayPerWeek(ana, march)),
            (std::vector<Totals>{
                {"2024-02-26", 2, 150}, {"2024-03-04", 2, 220}, {"2024-03-11", 1, 80}, {"2024-03-25", 1, 50}}));
  // The late Sunday game moves from one week to the next: 220 becomes 120, and 80 becomes 180.
  EXPECT_EQ(Flat(store->PlayPerWeek(ana, eastMarch)),
            (std::vector<Totals>{
                {"2024-02-26", 2, 150}, {"2024-03-04", 1, 120}, {"2024-03-11", 2, 180}, {"2024-03-25", 1, 50}}));
  EXPECT_EQ(Flat(store->PlayPerDay(ben, march)), (std::vector<Totals>{{"2024-03-04", 1, 45}}));
}

TEST_P(ScriptedMonth, AccuracyIsCountedPerWeekModuleAndLevel) {
  std::vector<Accuracy> got;
  for (const auto& r : store->AccuracyPerWeek(ana, march))
    got.emplace_back(r.week, r.module, r.difficulty, r.answers, r.correct);
  // Games of one week, module and level are added up: 9 + 8 = 17 right of 20 in the first row, 5 +
  // 6 = 11 of 20 in the second.
  EXPECT_EQ(got, (std::vector<Accuracy>{{"2024-02-26", "Addition", "Easy", 20, 17},
                                        {"2024-03-04", "Multiplication", "Medium", 20, 11},
                                        {"2024-03-11", "Addition", "Hard", 10, 10},
                                        {"2024-03-25", "Division", "Easy", 10, 7}}));
}

TEST_P(ScriptedMonth, EachFactGivesItsLastAnswersNewestFirst) {
  // Three more games of Ana's times tables, then one of Ben's that must not count for her.
  const auto game = [&](std::int64_t profile, std::int64_t at, std::vector<std::tuple<int, int, bool>> asked) {
    // Empty marks give a game without answers, so that the questions can be added by hand with the
    // operation "x".
    history::GameRow g = MarkedGame(profile, "Multiplication", "Easy", at, 60, "");
    for (const auto& [a, b, right] : asked)
      g.answers.push_back({a, b, "x", right ? a * b : a * b + 1, a * b, right, 2.0});
    // ASSERT returns from the lambda alone, which is why the lambda must return nothing; the test
    // itself goes on after a failure.
    ASSERT_TRUE(store->RecordGame(g));
  };
  const std::int64_t first = UtcTime(2024, 4, 2, 17, 0), second = first + 86400, third = second + 86400;
  // Within one game a later question is the newer one. 3 x 4 is answered right, wrong, then right,
  // then wrong over the three games, which read from the newest gives false, true, false, true.
  game(ana, first, {{3, 4, true}, {3, 4, false}, {2, 5, true}});
  game(ana, second, {{3, 4, true}, {7, 8, false}});
  game(ana, third, {{3, 4, false}, {2, 5, true}});
  game(ben, third + 60, {{3, 4, true}, {9, 9, true}});
  store.Reopen();

  struct Case {
    // The most answers wanted per fact. Facts are expected in order of their operands, each with
    // its recent answers and the start of the last game that asked it.
    int count;
    std::vector<std::tuple<int, int, std::vector<bool>, std::int64_t>> facts;
  };
  // A count of 3 drops the oldest answer of 3 x 4, and a count of 9 is more than any fact has, so
  // all four come back. The last time seen is the same whatever the count.
  const Case cases[] = {
      {3, {{2, 5, {true, true}, third}, {3, 4, {false, true, false}, third}, {7, 8, {false}, second}}},
      {1, {{2, 5, {true}, third}, {3, 4, {false}, third}, {7, 8, {false}, second}}},
      {9, {{2, 5, {true, true}, third}, {3, 4, {false, true, false, true}, third}, {7, 8, {false}, second}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<std::tuple<int, int, std::vector<bool>, std::int64_t>> got;
    for (const auto& f : store->LastAnswersPerFact(ana, "x", c.count))
      got.emplace_back(f.operand1, f.operand2, f.recent, f.lastSeen);
    EXPECT_EQ(got, c.facts);
  }
  // The month's multiplication games were recorded under another operation name.
  EXPECT_EQ(store->LastAnswersPerFact(ana, "Mul", 2).size(), 10u);
  EXPECT_TRUE(store->LastAnswersPerFact(ana, "/", 2).empty());
}

TEST_P(ScriptedMonth, DeletingAHistoryKeepsTheChildAndEveryoneElsesGames) {
  // The result is the number of games deleted, those outside March included.
  EXPECT_EQ(store->DeleteHistory(ana), 8);
  store.Reopen();
  EXPECT_TRUE(store->PlayPerDay(ana, march).empty());
  EXPECT_TRUE(store->AccuracyPerWeek(ana, march).empty());
  EXPECT_TRUE(store->LastAnswersPerFact(ana, "Add", 10).empty());
  EXPECT_TRUE(store->RecentGames(ana, 10).empty());
  ASSERT_EQ(store->Profiles().size(), 2u);
  // Ben's one game and its ten answers must survive, so the deletion has to go by child and not by
  // date or module.
  EXPECT_EQ(store->RecentGames(ben, 10).size(), 1u);
  EXPECT_EQ(store->LastAnswersPerFact(ben, "Add", 10).size(), 10u);

  // Removing a child takes its games and answers with it.
  EXPECT_TRUE(store->RemoveProfile(ben));
  store.Reopen();
  EXPECT_TRUE(store->RecentGames(ben, 10).empty());
  EXPECT_TRUE(store->LastAnswersPerFact(ben, "Add", 10).empty());
  ASSERT_EQ(store->Profiles().size(), 1u);
  EXPECT_EQ(store->Profiles()[0].name, "Ana");
}

TEST(HistoryCsv, CellsAreQuotedAsRfc4180AndNeverRunAsFormulas) {
  // An apostrophe goes before a cell that starts with =, +, -, @ or a tab; the same signs further
  // in are left alone. Commas, quotes and line ends put the cell in quotes, with inner quotes
  // doubled. A cell needing both gets the apostrophe inside the quotes.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"=1+2", "'=1+2"},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tlead", "'\tlead"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"a=b+c-d@e", "a=b+c-d@e"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(history::CsvCell(in), out) << in;
  std::string line;
  // An empty cell leaves nothing between its commas, and the line ends in CR LF.
  history::AppendCsvLine(line, {"a", "b,c", "", "-2"});
  EXPECT_EQ(line, "a,\"b,c\",,'-2\r\n");
}

// Separate from ScriptedMonth because the export shows game numbers, which must start from an
// empty store.
class HistoryExport : public ::testing::TestWithParam<Kind> {};

TEST_P(HistoryExport, HasOneLinePerAnswerOldestGameFirst) {
  test::QuietLog log;
  Stores store(GetParam(), log);
  const std::int64_t named = *store->AddProfile("=Ana, \"the fox\"", "fox");
  const std::int64_t other = *store->AddProfile("Ben", "owl");
  history::GameRow quiz = MarkedGame(named, "Multiplication", "Medium", UtcTime(2024, 3, 1, 16, 0), 62.5, "");
  quiz.mode = "Quiz";
  // The second question has no given answer, which must come out as an empty cell and not as 0.
  quiz.answers = {{3, 4, "x", 12, 12, true, 1.25}, {7, 8, "x", std::nullopt, 56, false, 10}};
  history::GameRow empty = MarkedGame(named, "Addition", "Easy", UtcTime(2024, 3, 2, 9, 5), 0, "");
  empty.mode = "Time";
  ASSERT_TRUE(store->RecordGame(quiz));
  // Ben's game is recorded between Ana's two and takes number 2, so her lines show games 1 and 3:
  // the number is the store's own and is not counted again per child.
  ASSERT_TRUE(store->RecordGame(MarkedGame(other, "Addition", "Easy", UtcTime(2024, 3, 1, 17, 0), 9, "RW")));
  ASSERT_TRUE(store->RecordGame(empty));
  store.Reopen();
  // The game without answers still gets one line, its eight question columns left empty. Seconds
  // have three decimals, so 62.5 is written 62.500.
  EXPECT_EQ(store->ExportCsv(named),
            "profile,game,started_at_utc,module,mode,difficulty,game_seconds,question,operand1,operation,operand2,"
            "given,expected,correct,answer_seconds\r\n"
            "\"'=Ana, \"\"the fox\"\"\",1,2024-03-01T16:00:00Z,Multiplication,Quiz,Medium,62.500,1,3,x,4,12,12,1,"
            "1.250\r\n"
            "\"'=Ana, \"\"the fox\"\"\",1,2024-03-01T16:00:00Z,Multiplication,Quiz,Medium,62.500,2,7,x,8,,56,0,"
            "10.000\r\n"
            "\"'=Ana, \"\"the fox\"\"\",3,2024-03-02T09:05:00Z,Addition,Time,Easy,0.000,,,,,,,,\r\n");
  EXPECT_TRUE(log.Warnings().empty());
}

TEST(HistoryCalendar, LocalDaysAndTheirMondaysAcrossYearsLeapDaysAndTheEpoch) {
  struct Case {
    std::int64_t time;
    int offset;
    const char* day;
    const char* monday;
  };
  // The epoch is a Thursday, so its Monday has a negative day number. Time -1 must round down to
  // the day before; cutting toward zero would give 1970-01-01. With an offset of 3600, 23:30 on 29
  // February is already 1 March, and 2100 has no 29 February.
  const Case cases[] = {
      {0, 0, "1970-01-01", "1969-12-29"},
      {-1, 0, "1969-12-31", "1969-12-29"},
      {UtcTime(2024, 2, 29, 12, 0), 0, "2024-02-29", "2024-02-26"},
      {UtcTime(2024, 2, 29, 23, 30), 3600, "2024-03-01", "2024-02-26"},
      {UtcTime(2024, 3, 4, 0, 30), -3600, "2024-03-03", "2024-02-26"},
      {UtcTime(2000, 2, 29, 8, 0), 0, "2000-02-29", "2000-02-28"},
      {UtcTime(2100, 3, 1, 8, 0), 0, "2100-03-01", "2100-03-01"},
      {UtcTime(2024, 12, 31, 23, 59), 0, "2024-12-31", "2024-12-30"},
  };
  for (const Case& c : cases) {
    const std::int64_t day = history::LocalDay(c.time, c.offset);
    EXPECT_EQ(history::DateText(day), c.day) << c.time;
    EXPECT_EQ(history::DateText(history::MondayOf(day)), c.monday) << c.time;
  }
}

// Without this the TEST_P bodies above would not run; each now runs once per kind.
INSTANTIATE_TEST_SUITE_P(EveryStore, ScriptedMonth, ::testing::Values(Kind::Sqlite, Kind::Plain, Kind::PlainReopened),
                         KindName);
INSTANTIATE_TEST_SUITE_P(EveryStore, HistoryExport, ::testing::Values(Kind::Sqlite, Kind::Plain, Kind::PlainReopened),
                         KindName);
