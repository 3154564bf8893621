// The grown-up corner over a year of play, at 1080 x 1920 on the software renderer (offscreen),
// next to the still home frame measured in the same run (the baseline):
//   CornerOpens       the corner opened over a history file of a year (10,000 games, 100,000
//                     answers): every query of its pages, the pages written, the frame drawn;
//   ResultsWrite      the results panel's write: RecordGame of one ten-answer game into the
//                     same file (one transaction, WAL, synchronous=NORMAL).
// Budgets: opening under 50 ms, the write under 5 ms; each row shows the ratio to the home frame.
//
//   bench_corner --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "bench_game.hpp"
#include "corner/grown_up_corner.hpp"
#include "gbench_rows.hpp"
#include "history/history_store.hpp"
#include "keeping/sample_history.hpp"

namespace {

using bench::Game;
using bench::TheGame;

// The year's file, made once for the run, and the game reading it as its kept history.
struct Year {
  Year() {
    char folder[] = "/tmp/nbcornerbenchXXXXXX";
    dir = ::mkdtemp(folder);
    log.SetEcho(false);
    store = std::make_unique<history::HistoryStore>(log, dir + "/history.sqlite");
    profile = *store->AddProfile("Ana", "fox");
    now = std::int64_t(std::time(nullptr));
    for (const history::GameRow& g : keeping::SampleYear(profile, now)) store->RecordGame(g);
    nextGame = keeping::SampleMonth(profile, now).back();
  }
  ~Year() {
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Attach(nb::Runtime& rt) {
    auto& kept = rt.AddService<progress::KeptHistory>();
    kept.open = [this]() -> progress::HistoryQueries* { return store.get(); };
    kept.currentProfile = [this]() -> std::optional<std::int64_t> { return profile; };
  }
  std::string dir;
  nb::Log log;
  std::unique_ptr<history::HistoryStore> store;
  std::int64_t profile = 0, now = 0;
  history::GameRow nextGame;
};

Year& TheYear() {
  static Year year;
  return year;
}

corner::GrownUpCorner* CornerOf(Game& g) {
  nb::GameObject* o = g.driver->Find("GrownUpCorner");
  return o ? o->GetComponent<corner::GrownUpCorner>() : nullptr;
}

void BM_HomeScreen(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  for (auto _ : state) g.Frame();
}

void BM_CornerOpens(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  Year& year = TheYear();
  year.Attach(*g.rt);
  corner::GrownUpCorner* c = CornerOf(g);
  if (!c) return state.SkipWithError("no corner in the scene");
  for (auto _ : state) {
    c->Open();  // as the gate's right answer opens it
    g.Frame();
    state.PauseTiming();
    c->Close();
    g.Frame();
    state.ResumeTiming();
  }
}

void BM_ResultsWrite(benchmark::State& state) {
  Year& year = TheYear();
  for (auto _ : state) benchmark::DoNotOptimize(year.store->RecordGame(year.nextGame));
}

}  // namespace

BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CornerOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsWrite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  const bench::Summary home = reporter.Of("BM_HomeScreen");
  // Each against its budget in milliseconds, beside the home frame of the same run.
  const auto row = [&](const char* figure, const char* benchmark, double budgetMs, int digits) {
    bench::Row r{
        figure, "ms", reporter.Of(benchmark), home, "< " + bench::Fixed(budgetMs, 0) + " ms", bench::Verdict::Unjudged,
        digits};
    r.verdict = bench::Judge(r.ours.median < budgetMs);
    return r;
  };
  bench::PrintRows({row("corner opened over a year (100,000 answers) / still home", "BM_CornerOpens", 50, 2),
                    row("results panel's write (RecordGame, 10 answers) / still home", "BM_ResultsWrite", 5, 3)});
  return 0;
}
