// Cost of one drawn frame of the fifteen puzzle's board at 1080 x 1920 on the software renderer
// (offscreen), next to the home frame in the same run: the ratio is what to read. Each iteration
// is the runtime's tick, building the draw list and presenting it.
//
//   bench_frame_cost_fifteen --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "automation/driver.hpp"
#include "bench_game.hpp"
#include "game/app_info.hpp"
#include "gbench_rows.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"

namespace {

using bench::Game;
using bench::TheGame;

void Run(benchmark::State& state, Game& g) {
  for (auto _ : state) g.Frame();
  state.counters["cmds"] = double(g.rt->LastFrame().cmds.size());
}

void BM_HomeScreen(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  Run(state, g);
}

void BM_FifteenBoard(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  g.driver->Tap("GoMoreGamesHomePanel");
  g.driver->Tap("EnterFifteenGame");
  g.driver->Advance(0.5);
  if (!g.driver->Visible("ID-0")) return state.SkipWithError("the fifteen board did not open");
  Run(state, g);
  g.driver->Back();
  g.driver->Back();
}

}  // namespace

BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FifteenBoard)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  std::vector<bench::Row> rows;
  rows.push_back({"fifteen board frame / still home", "ms", reporter.Of("BM_FifteenBoard"),
                  reporter.Of("BM_HomeScreen"), "", bench::Verdict::Unjudged, 2});
  bench::PrintRows(rows);
  return 0;
}
