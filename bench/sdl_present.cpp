// Cost of one presented frame on the offscreen software renderer at the reference 1080 x 1920:
// a home-like screen (about 30 rounded shapes and 25 texts) against a clear-only frame in the
// same run, plus the one-off costs of start-up (window, fonts, synthesised sounds).
#include <benchmark/benchmark.h>

#include "game/app_info.hpp"
#include "game/sounds.hpp"
#include "gbench_rows.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/backend/synth.hpp"

namespace {

using namespace nb;

std::unique_ptr<SdlBackend> MakeBackend(Log& log, bool audio = false) {
  SdlOptions o;
  o.app = game::AppDescription();
  o.offscreen = true;
  o.windowSize = {1080, 1920};
  o.audio = audio;
  // Each figure is a whole frame's cost, as before the game learnt to redraw only what changed.
  o.fullRedraw = true;
  return SdlBackend::Create(o, log);
}

DrawCmd Shape(ShapeKind kind, Rect r, Color c, float radius = 0, float outline = 0) {
  return DrawCmd::ShapeAt(kind, r, c, radius, outline);
}
DrawCmd Text(const std::string& s, Rect r, Color c, float size, bool bold = false) {
  return DrawCmd::TextAt(s, r, c, size, bold);
}

// Title, five module buttons with icon circles and labels, a mini-games button, a row of
// round tool buttons and a settings overlay outline: the shape of the home screen.
DrawList HomeLike() {
  DrawList l;
  l.clear = Color::Hex(0xFFF6E8);
  l.cmds.push_back(Shape(ShapeKind::Rect, {0, 0, 1080, 260}, Color::Hex(0x4DB6AC)));
  l.cmds.push_back(Text("Numbloom", {90, 40, 900, 180}, Colors::White, 120, true));
  const char* names[] = {"Addition", "Substraction", "Multiplication", "Division", "Root"};
  const char* marks[] = {"+", "−", "×", "÷", "√"};
  const std::uint32_t colours[] = {0x66BB6A, 0xFFA726, 0x42A5F5, 0xAB47BC, 0x26A69A};
  for (int i = 0; i < 5; ++i) {
    const float y = 320 + i * 230.f;
    l.cmds.push_back(Shape(ShapeKind::RoundRect, {90, y + 8, 900, 200}, Color::Hex(0x000000, 40), 50));
    l.cmds.push_back(Shape(ShapeKind::RoundRect, {90, y, 900, 200}, Color::Hex(colours[i]), 50));
    l.cmds.push_back(Shape(ShapeKind::Circle, {120, y + 30, 140, 140}, Colors::White));
    l.cmds.push_back(Text(marks[i], {120, y + 30, 140, 140}, Color::Hex(colours[i]), 100, true));
    l.cmds.push_back(Text(names[i], {290, y + 20, 650, 160}, Colors::White, 80, true));
  }
  l.cmds.push_back(Shape(ShapeKind::RoundRect, {90, 1490, 900, 180}, Color::Hex(0xEC407A), 50));
  l.cmds.push_back(Text("More games 🎲", {120, 1500, 840, 160}, Colors::White, 76, true));
  for (int i = 0; i < 4; ++i) {
    const Rect r{110 + i * 230.f, 1720, 170, 170};
    l.cmds.push_back(Shape(ShapeKind::Circle, r, Color::Hex(0x5C6BC0)));
    l.cmds.push_back(Shape(ShapeKind::Circle, r, Colors::White, 0, 8));
    l.cmds.push_back(Text(i == 0 ? "⚙" : i == 1 ? "★" : i == 2 ? "♪" : "?", r, Colors::White, 90));
  }
  for (int i = 0; i < 11; ++i)
    l.cmds.push_back(Text(std::to_string(i * 7 % 10), {40 + i * 90.f, 270, 80, 50}, Color::Hex(0x9E9E9E), 40));
  return l;
}

void BM_ClearOnlyFrame(benchmark::State& state) {
  Log log;
  auto be = MakeBackend(log);
  DrawList empty;
  empty.clear = Color::Hex(0xFFF6E8);
  for (auto _ : state) be->Present(empty);
}
BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
  Log log;
  auto be = MakeBackend(log);
  const DrawList home = HomeLike();
  be->Present(home);  // warm the shape and text caches, as after the first frame
  for (auto _ : state) be->Present(home);
  state.counters["shapes+texts"] = double(home.cmds.size());
  state.counters["cacheMB"] = double(be->CachedBytes()) / (1 << 20);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HomeFirstFrame(benchmark::State& state) {
  Log log;
  const DrawList home = HomeLike();
  for (auto _ : state) {
    auto be = MakeBackend(log);  // window, renderer, fonts; nothing cached yet
    be->Present(home);
  }
}
BENCHMARK(BM_HomeFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SynthesiseAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    for (const NamedClip& c : game::Sounds()) benchmark::DoNotOptimize(Synthesise(c.recipe, SdlAudio::kRate));
  }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  std::vector<bench::Row> rows;
  rows.push_back({"home-like draw list presented / clear-only", "ms", reporter.Of("BM_HomeFrame"),
                  reporter.Of("BM_ClearOnlyFrame"), "", bench::Verdict::Unjudged, 2});
  rows.push_back({"backend created and first home-like frame", "ms", reporter.Of("BM_HomeFirstFrame"), std::nullopt, "",
                  bench::Verdict::Unjudged, 1});
  rows.push_back({"every sound synthesised", "ms", reporter.Of("BM_SynthesiseAllSounds"), std::nullopt, "",
                  bench::Verdict::Unjudged, 1});
  bench::PrintRows(rows);
  return 0;
}
