// Cost of one drawn frame at 1080 x 1920 on the software renderer (offscreen), for the home
// screen and for the busiest drill screen (a Duel in the middle of its question transition),
// with a clear-only frame as the baseline measured in the same run. Each iteration is a full
// frame as the game runs it: the runtime's tick, building the draw list, and presenting it.
// DuelTransitionPlaying lets the clock run, so texts and shapes change size every frame.
//
//   bench_frame_cost --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "bench_game.hpp"
#include "game/app_info.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/ui/widgets.hpp"

namespace {

using bench::Game;
using bench::TheGame;

void Run(benchmark::State& state, Game& g) {
  if (!g.rt) {
    state.SkipWithError("no offscreen SDL backend");
    return;
  }
  for (auto _ : state) g.Frame();
  state.counters["cmds"] = double(g.rt->LastFrame().cmds.size());
}

void BM_ClearOnly(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.backend) return state.SkipWithError("no offscreen SDL backend");
  const nb::DrawList empty;
  for (auto _ : state) g.backend->Present(empty);
}

void BM_HomeScreen(benchmark::State& state) { Run(state, TheGame()); }

// The same still home frame with 500 more objects under its canvas, all hidden: 50 panels of a
// backdrop, a title and eight labelled buttons. A still frame must not pay for what is hidden.
void BM_HomeScreenWithHiddenPanels(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.rt) return state.SkipWithError("no offscreen SDL backend");
  nb::GameObject* canvas = nullptr;
  for (auto& root : g.rt->ActiveScene()->Root().Children())
    if (root->GetComponent<nb::Canvas>()) canvas = root.get();
  if (!canvas) return state.SkipWithError("no canvas in the home scene");
  std::vector<nb::GameObject*> panels;
  for (int p = 0; p < 50; ++p) {
    nb::GameObject& panel = canvas->AddChild("HiddenPanel" + std::to_string(p));
    panel.transform.Stretch();
    panel.AddComponent<nb::Image>();
    panel.AddChild("Title").AddComponent<nb::Text>().text = "Panel " + std::to_string(p);
    for (int b = 0; b < 8; ++b) {
      nb::GameObject& button = panel.AddChild("Button" + std::to_string(b));
      button.transform.Place(0.5f, 0.1f * float(b + 1), 0, 0, 400, 120);
      button.AddComponent<nb::Image>();
      button.AddComponent<nb::Button>();
      button.AddComponent<nb::Text>().text = std::to_string(b);
    }
    panel.SetActive(false);
    panels.push_back(&panel);
  }
  g.rt->Tick(0);
  Run(state, g);
  for (nb::GameObject* panel : panels) nb::Destroy(*panel);
  g.rt->Tick(0);
}

void BM_DuelMidTransition(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.driver) return state.SkipWithError("no offscreen SDL backend");
  g.driver->Tap("GoAdditionHomePanel");
  g.driver->Tap("AdditionHomePanel/Mode3");
  g.driver->Advance(1.5);  // past the intro
  // A right answer by player 1 starts the question transition; stop half-way through it.
  for (int i = 0; i < 4; ++i) g.driver->Tap("P1Option" + std::to_string(i));
  g.driver->Frames(6);
  Run(state, g);
  g.driver->Back();
  g.driver->Back();
}

// The same transition playing in real time: each iteration is one 60 fps frame, and every 30
// frames player 1 answers again. The question texts and options scale and fade every frame here.
void BM_DuelTransitionPlaying(benchmark::State& state) {
  Game& g = TheGame();
  if (!g.driver) return state.SkipWithError("no offscreen SDL backend");
  g.driver->Tap("GoAdditionHomePanel");
  g.driver->Tap("AdditionHomePanel/Mode3");
  g.driver->Advance(1.5);
  int frame = 0;
  const int presents = g.backend->Presents();
  for (auto _ : state) {
    if (frame++ % 30 == 0) {
      state.PauseTiming();
      for (int i = 0; i < 4; ++i) g.driver->Tap("P1Option" + std::to_string(i));
      state.ResumeTiming();
    }
    g.rt->Tick(1.0 / 60);
  }
  state.counters["drawn"] = double(g.backend->Presents() - presents) / frame;
  g.driver->Back();
  g.driver->Back();
}

}  // namespace

BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreenWithHiddenPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuelMidTransition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuelTransitionPlaying)->Unit(benchmark::kMillisecond)->Iterations(240);  // 8 of the 10 questions
BENCHMARK_MAIN();
