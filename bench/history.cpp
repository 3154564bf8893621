// What the game history costs on a file of a year of play: one child, 10,000 games of ten
// answers (100,000 answers) over 365 days in five modules. RecordGame of one more ten-answer
// game (the results panel's write), each query the grown-up corner and the mastery map make,
// all of the corner's queries together as it opens, the CSV export and opening the file.
//
//   bench_history --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "history/history_store.hpp"

namespace {

constexpr std::int64_t kYearStart = 1704067200;  // 2024-01-01T00:00:00Z
constexpr int kGames = 10000;
constexpr int kAnswersPerGame = 10;
constexpr int kDay = 86400;
const char* const kModules[] = {"Addition", "Subtraction", "Multiplication", "Division", "Root"};
const char* const kOperations[] = {"+", "-", "x", "/", "sqrt"};
const char* const kLevels[] = {"Easy", "Medium", "Hard"};

history::GameRow TenAnswerGame(std::int64_t profile, int n, std::mt19937& rng) {
  history::GameRow g;
  g.profile = profile;
  const int module = n % 5;
  g.module = kModules[module];
  g.mode = "Quiz";
  g.difficulty = kLevels[(n / 5) % 3];
  g.startedAt = kYearStart + std::int64_t(n) * 365 * kDay / kGames;
  g.seconds = 60 + double(rng() % 60);
  std::uniform_int_distribution<int> operand(1, 10);
  for (int i = 0; i < kAnswersPerGame; ++i) {
    history::AnswerRow a;
    a.operand1 = operand(rng);
    a.operand2 = module == 4 ? 0 : operand(rng);
    a.operation = kOperations[module];
    a.expected = a.operand1 * a.operand2;
    a.correct = rng() % 4 != 0;
    a.given = a.correct ? a.expected : a.expected + 1;
    a.seconds = 1 + double(rng() % 80) / 10;
    g.answers.push_back(a);
  }
  return g;
}

// The year's file, made once for the whole run, and a store open on it.
struct Year {
  Year() {
    char folder[] = "/tmp/nbhistorybenchXXXXXX";
    dir = ::mkdtemp(folder);
    path = dir + "/history.db";
    log.SetEcho(false);
    store = std::make_unique<history::HistoryStore>(log, path);
    profile = *store->AddProfile("Ana", "fox");
    std::mt19937 rng(7);
    for (int n = 0; n < kGames; ++n) store->RecordGame(TenAnswerGame(profile, n, rng));
  }
  ~Year() {
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir, path;
  nb::Log log;
  std::unique_ptr<history::HistoryStore> store;
  std::int64_t profile = 0;
};

Year& TheYear() {
  static Year year;
  return year;
}

const history::Period kLastMonth{kYearStart + 335LL * kDay, kYearStart + 366LL * kDay, 3600};
const history::Period kWholeYear{kYearStart, kYearStart + 366LL * kDay, 3600};

void BM_RecordGame(benchmark::State& state) {
  Year& y = TheYear();
  std::mt19937 rng(11);
  int n = kGames;
  for (auto _ : state) {
    if (!y.store->RecordGame(TenAnswerGame(y.profile, n++, rng))) state.SkipWithError("not recorded");
  }
}

void BM_PlayPerDayLastMonth(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) benchmark::DoNotOptimize(y.store->PlayPerDay(y.profile, kLastMonth));
  state.counters["rows"] = double(y.store->PlayPerDay(y.profile, kLastMonth).size());
}

void BM_PlayPerWeekOfTheYear(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) benchmark::DoNotOptimize(y.store->PlayPerWeek(y.profile, kWholeYear));
  state.counters["rows"] = double(y.store->PlayPerWeek(y.profile, kWholeYear).size());
}

void BM_AccuracyPerWeekOfTheYear(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) benchmark::DoNotOptimize(y.store->AccuracyPerWeek(y.profile, kWholeYear));
  state.counters["rows"] = double(y.store->AccuracyPerWeek(y.profile, kWholeYear).size());
}

void BM_LastFiveAnswersPerFact(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) benchmark::DoNotOptimize(y.store->LastAnswersPerFact(y.profile, "x", 5));
  state.counters["facts"] = double(y.store->LastAnswersPerFact(y.profile, "x", 5).size());
}

// The corner as it opens: the month's days, the year's weeks and accuracy, and the facts of
// every operation.
void BM_CornerOpens(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) {
    benchmark::DoNotOptimize(y.store->PlayPerDay(y.profile, kLastMonth));
    benchmark::DoNotOptimize(y.store->PlayPerWeek(y.profile, kWholeYear));
    benchmark::DoNotOptimize(y.store->AccuracyPerWeek(y.profile, kWholeYear));
    for (const char* op : kOperations) benchmark::DoNotOptimize(y.store->LastAnswersPerFact(y.profile, op, 5));
  }
}

void BM_ExportCsvOfTheYear(benchmark::State& state) {
  Year& y = TheYear();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = y.store->ExportCsv(y.profile).size();
  state.counters["MB"] = double(bytes) / 1e6;
}

// Opening the year's file as the game starts: the checks, the pragmas, the prepared statements.
void BM_OpenTheYearsFile(benchmark::State& state) {
  Year& y = TheYear();
  for (auto _ : state) {
    nb::Log log;
    log.SetEcho(false);
    history::HistoryStore other(log, y.path);
    if (other.Path().empty()) state.SkipWithError("the file did not open");
  }
}

}  // namespace

BENCHMARK(BM_RecordGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayPerDayLastMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayPerWeekOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccuracyPerWeekOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastFiveAnswersPerFact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CornerOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsvOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheYearsFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
