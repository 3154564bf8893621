// The plain store's own files: what a damaged index or month does, and names that hold the
// characters its lines are made of.
#include <stdlib.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "history_fixture.hpp"
#include "progress/plain_history_store.hpp"

namespace {

using progress::PlainHistoryStore;
using test::MarkedGame;
using test::UtcTime;
namespace fs = std::filesystem;

// Each test gets its own temporary folder, where the index sits at `base` and the month files
// beside it. The tests let one store go out of scope and open another on the same `base`, so what
// the second one reports was read back from disk.
class PlainFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char made[] = "/tmp/nb-plain-files-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so the template has to be a writable array
    // and not a string literal.
    folder = ::mkdtemp(made);
    base = folder + "/history";
  }
  void TearDown() override { fs::remove_all(folder); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Finds a month by the end of its file name, since what stands before the month is the store's
  // choice. Files set aside as corrupt are skipped, and an empty string means no live file for
  // that month.
  std::string MonthFile(const std::string& month) const {
    for (const std::string& name : Files())
      if (name.size() > month.size() && name.compare(name.size() - month.size(), month.size(), month) == 0 &&
          name.find("corrupt") == std::string::npos)
        return folder + "/" + name;
    return "";
  }
  std::string folder, base;
};

TEST_F(PlainFiles, NamesWithTheCharactersOfItsLinesComeBackAsTheyWere) {
  const std::string name = "Zoë\tthe\\first\nline\r";
  {
    test::QuietLog log;
    PlainHistoryStore store(log, base);
    const auto id = store.AddProfile(name, "fox");
    ASSERT_TRUE(id);
    history::GameRow g = MarkedGame(*id, "Add\tition", "Easy", UtcTime(2024, 3, 1, 16, 0), 12.345678, "RW");
    ASSERT_TRUE(store.RecordGame(g));
  }
  test::QuietLog log;
  PlainHistoryStore store(log, base);
  ASSERT_EQ(store.Profiles().size(), 1u);
  EXPECT_EQ(store.Profiles()[0].name, name);
  const auto games = store.RecentGames(store.Profiles()[0].id, 5);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].module, "Add\tition");
  // Six decimals have to survive the trip through text; rounding to milliseconds would give 12.346
  // and fail here.
  EXPECT_DOUBLE_EQ(games[0].seconds, 12.345678);
  EXPECT_EQ(games[0].answers.size(), 2u);
  EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(PlainFiles, ADamagedIndexIsKeptAsideAndAFreshHistoryNeverMeetsTheOldMonths) {
  std::string oldMonth;
  {
    test::QuietLog log;
    PlainHistoryStore store(log, base);
    const auto ana = *store.AddProfile("Ana", "fox");
    ASSERT_TRUE(store.RecordGame(MarkedGame(ana, "Addition", "Easy", UtcTime(2024, 3, 1, 16, 0), 10, "RRR")));
    // Read while the store is still open, so a recorded game must already be on disk when
    // RecordGame returns.
    oldMonth = test::ReadBytes(MonthFile("2024-03"));
  }
  const std::string damaged = "numbloom history index 1\nids\tno\tnumbers\n";
  test::WriteBytes(base, damaged);
  test::QuietLog log;
  {
    PlainHistoryStore store(log, base);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("kept aside as"), std::string::npos) << log.Warnings()[0];
    EXPECT_TRUE(store.Profiles().empty());
    // Ben's game falls in the same month as Ana's, so a fresh store that reused the old month's
    // file name would mix the two or overwrite hers.
    const auto ben = *store.AddProfile("Ben", "owl");
    ASSERT_TRUE(store.RecordGame(MarkedGame(ben, "Addition", "Easy", UtcTime(2024, 3, 2, 16, 0), 10, "W")));
  }
  // The damaged index and the old month are both still there, untouched.
  int asides = 0, months = 0;
  for (const std::string& name : Files()) {
    if (name.find(".corrupt-") != std::string::npos) {
      ++asides;
      EXPECT_EQ(test::ReadBytes(folder + "/" + name), damaged);
    }
    // The length check comes first because size() - 7 is unsigned and would wrap around for a
    // shorter name.
    if (name.size() > 7 && name.compare(name.size() - 7, 7, "2024-03") == 0) ++months;
  }
  EXPECT_EQ(asides, 1);
  EXPECT_EQ(months, 2);
  bool oldKept = false;
  // Ana's month is recognised by its bytes, as both March files end alike.
  for (const std::string& name : Files()) oldKept |= test::ReadBytes(folder + "/" + name) == oldMonth;
  EXPECT_TRUE(oldKept);
  PlainHistoryStore again(log, base);
  ASSERT_EQ(again.Profiles().size(), 1u);
  // One game, Ben's: two would mean that Ana's old month had been picked up.
  EXPECT_EQ(again.RecentGames(again.Profiles()[0].id, 5).size(), 1u);
}

TEST_F(PlainFiles, ADamagedMonthIsKeptAsideAndTheOtherMonthsStay) {
  std::int64_t ana = 0;
  {
    test::QuietLog log;
    PlainHistoryStore store(log, base);
    ana = *store.AddProfile("Ana", "fox");
    ASSERT_TRUE(store.RecordGame(MarkedGame(ana, "Addition", "Easy", UtcTime(2024, 3, 1, 16, 0), 10, "RR")));
    ASSERT_TRUE(store.RecordGame(MarkedGame(ana, "Addition", "Easy", UtcTime(2024, 4, 1, 16, 0), 10, "RRR")));
  }
  const std::string march = MonthFile("2024-03");
  test::WriteBytes(march, test::ReadBytes(march) + "answer\t1\tx\tAdd\t-\t3\t1\t1000\n");
  test::QuietLog log;
  PlainHistoryStore store(log, base);
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("bad answer at line 5"), std::string::npos) << log.Warnings()[0];
  const auto games = store.RecentGames(ana, 5);
  ASSERT_EQ(games.size(), 1u);
  // Three answers identify April's game; March's had two and is gone with its whole file, though
  // its own lines were good.
  EXPECT_EQ(games[0].answers.size(), 3u);
  EXPECT_TRUE(MonthFile("2024-03").empty());  // moved aside, not left to be overwritten
}

}  // namespace
