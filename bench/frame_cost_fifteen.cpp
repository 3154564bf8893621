// Cost of one drawn frame of the fifteen puzzle's board at 1080 x 1920 on the software renderer
// (offscreen), next to the home frame in the same run: the ratio is what to read. Each iteration
// is the runtime's tick, building the draw list and presenting it.
//
//   bench_frame_cost_fifteen --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/boot.hpp"
#include "automation/driver.hpp"
#include "game/app_info.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"

namespace {

struct Game {
  nb::Log bootLog;
  std::unique_ptr<nb::SdlBackend> backend;
  std::unique_ptr<nb::Runtime> rt;
  std::unique_ptr<nb::Driver> driver;

  Game() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bootLog.SetEcho(false);
    nb::SdlOptions o;
    o.app = game::AppDescription();
    o.offscreen = true;
    o.windowSize = {1080, 1920};
    o.audio = false;
    backend = nb::SdlBackend::Create(o, bootLog);
    if (!backend) return;
    app::BootOptions boot;
    boot.seed = 7;
    boot.ads = nb::AdsMode::Off;
    boot.pushToken = "bench";
    boot.firstScene = "Home";
    boot.echoLog = false;
    boot.attach = [this](nb::Runtime& r) { backend->SetLog(r.log); };
    rt = app::Boot(*backend, boot);
    driver = std::make_unique<nb::Driver>(*rt);
    driver->Advance(1.0);
  }
  void Frame() {
    rt->ForceRedraw();
    rt->Tick(0);
  }
};

Game& TheGame() {
  static Game g;
  return g;
}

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
BENCHMARK_MAIN();
