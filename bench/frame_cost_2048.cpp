// Cost of one drawn frame of the 2048 board while its tiles slide, at 1080 x 1920 on the software
// renderer (offscreen), next to the still home frame measured in the same run (the baseline).
//   Game2048SlideFrame   the board frozen half-way through a move of many tiles (Tick(0));
//   Game2048Playing      real 60 fps frames; whenever the board waits, an arrow key makes the
//                        next move, so every frame is a sliding, popping board.
//
//   bench_frame_cost_2048 --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "automation/driver.hpp"
#include "bench_game.hpp"
#include "game/app_info.hpp"
#include "gbench_rows.hpp"
#include "minigames/game2048/controller.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"

namespace {

using bench::Game;
using bench::TheGame;

// A busy board: every line has numbers to slide and to merge, all sixteen cells drawn.
void FillBoard() {
  const int values[16] = {2, 0, 2, 4, 8, 8, 16, 0, 0, 32, 32, 64, 128, 0, 128, 256};
  int i = 0;
  for (const nb::Ref<Tile>& t : twofourGameManager::Instance->Tiles) t->SetNumber(values[i++]);
}

void EnterBoard(Game& g) {
  g.driver->Tap("GoMoreGamesHomePanel");
  g.driver->Tap("Enter2048Game");
  g.driver->Advance(0.5);
}

void LeaveBoard(Game& g) {
  g.driver->Back();
  g.driver->Back();
  g.driver->Advance(0.5);
}

void BM_HomeScreen(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  for (auto _ : state) g.Frame();
  state.counters["cmds"] = double(g.rt->LastFrame().cmds.size());
}

void BM_Game2048SlideFrame(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.driver) return state.SkipWithError("no offscreen SDL backend");
  EnterBoard(g);
  FillBoard();
  g.driver->Key(nb::Key::Left);  // the move starts; the key's release frame is the first step
  for (auto _ : state) g.Frame();
  state.counters["cmds"] = double(g.rt->LastFrame().cmds.size());
  LeaveBoard(g);
}

void BM_Game2048Playing(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.driver) return state.SkipWithError("no offscreen SDL backend");
  EnterBoard(g);
  constexpr nb::Key kKeys[] = {nb::Key::Left, nb::Key::Down, nb::Key::Right, nb::Key::Down, nb::Key::Up};
  int move = 0, frames = 0;
  const int presents = g.backend->Presents();
  for (auto _ : state) {
    twofourGameManager& gm = *twofourGameManager::Instance;
    if (gm.State != GameState::WaitingForMoveToEnd) {
      state.PauseTiming();
      if (gm.State == GameState::GameOver) gm.Restart_1_2048();
      FillBoard();
      state.ResumeTiming();
      const nb::Key key = kKeys[move++ % 5];
      g.rt->input.Queue({nb::InputEvent::Kind::KeyDown, 0, {}, key});
      g.rt->input.Queue({nb::InputEvent::Kind::KeyUp, 0, {}, key});
    }
    g.rt->Tick(1.0 / 60);
    ++frames;
  }
  state.counters["drawn"] = double(g.backend->Presents() - presents) / frames;
  LeaveBoard(g);
}

}  // namespace

BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Game2048SlideFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Game2048Playing)->Unit(benchmark::kMillisecond)->Iterations(300);
int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  std::vector<bench::Row> rows;
  rows.push_back({"2048 frozen mid-slide / still home", "ms", reporter.Of("BM_Game2048SlideFrame"),
                  reporter.Of("BM_HomeScreen"), "", bench::Verdict::Unjudged, 2});
  rows.push_back({"2048 played at 60 fps / still home", "ms", reporter.Of("BM_Game2048Playing"),
                  reporter.Of("BM_HomeScreen"), "", bench::Verdict::Unjudged, 2});
  bench::PrintRows(rows);
  return 0;
}
