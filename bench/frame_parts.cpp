// Parts of a frame at 1080 x 1920 on the software renderer (offscreen), warm and with the clock
// stopped: the still home screen, the same with 500 hidden objects under its canvas, and a Duel
// frozen in the middle of its question transition, each against a clear-only frame in the same
// run. Each iteration redraws one whole picture: the runtime's tick, the draw list, the present.
// Whole frames of real play, taps and first drawings included, are bench_frame_cost's.
//
//   bench_frame_parts --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "bench_game.hpp"
#include "game/app_info.hpp"
#include "gbench_rows.hpp"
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

}  // namespace

BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreenWithHiddenPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuelMidTransition)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  std::vector<bench::Row> rows;
  rows.push_back({"still home frame / clear-only", "ms", reporter.Of("BM_HomeScreen"), reporter.Of("BM_ClearOnly"), "",
                  bench::Verdict::Unjudged, 2});
  rows.push_back({"home frame with 500 hidden objects / still home", "ms", reporter.Of("BM_HomeScreenWithHiddenPanels"),
                  reporter.Of("BM_HomeScreen"), "", bench::Verdict::Unjudged, 2});
  rows.push_back({"Duel frozen mid-transition / clear-only", "ms", reporter.Of("BM_DuelMidTransition"),
                  reporter.Of("BM_ClearOnly"), "", bench::Verdict::Unjudged, 2});
  bench::PrintRows(rows);
  return 0;
}
