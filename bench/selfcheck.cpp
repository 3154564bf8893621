// What the benchmarks' verdicts rest on, checked on every test run: the statistics and the row
// cells they print, and the floor program's one frame (its size and its colour) and its refusals.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/theme.hpp"
#include "stats.hpp"

namespace {

// One call of bench::Quantile and its answer; samples are given unsorted in places because
// Quantile sorts its own copy.
struct QuantileCase {
  std::vector<double> samples;
  double q, expected;
};

TEST(BenchStats, QuantilesInterpolateBetweenSortedSamples) {
  // The position is q times (count - 1). For {4, 1, 3, 2} at 0.5 that is 1.5, so the answer lies
  // halfway between the sorted 2 and 3; for {0, 10} at 0.95 it is 0.95 of the way from 0 to 10.
  const QuantileCase cases[] = {
      {{4, 1, 3, 2}, 0.5, 2.5},  // an even count: halfway between the middle two
      {{9, 1, 5}, 0.5, 5},      {{4, 1, 3, 2}, 0.0, 1}, {{4, 1, 3, 2}, 1.0, 4},
      {{0, 10}, 0.95, 9.5},     {{7}, 0.95, 7},         {{1, 2, 3, 4, 100}, 0.5, 3},
  };
  for (const QuantileCase& c : cases) EXPECT_DOUBLE_EQ(bench::Quantile(c.samples, c.q), c.expected) << c.q;
  // NaN equals nothing, itself included, so the empty case needs isnan and cannot sit in the
  // table.
  EXPECT_TRUE(std::isnan(bench::Quantile({}, 0.5)));
}

TEST(BenchStats, SummaryIsMedianAndRangeOfEveryRun) {
  const bench::Summary s = bench::Summarise({70.4, 83.8, 84.1, 62.0, 90.0});
  EXPECT_DOUBLE_EQ(s.median, 83.8);
  EXPECT_DOUBLE_EQ(s.min, 62.0);
  EXPECT_DOUBLE_EQ(s.max, 90.0);
  EXPECT_EQ(s.n, 5u);
}

TEST(BenchStats, RowCellsGiveRatioSpreadAndVerdict) {
  struct Case {
    bench::Row row;
    std::string line;
  };
  // The medians are 30 and 10, hence the 3.00x below. In the idle row the floor's median is 0, so
  // RowLine prints a dash instead of dividing.
  const bench::Summary ours = bench::Summarise({30, 20, 40}), floor = bench::Summarise({10, 9, 12});
  const Case cases[] = {
      {{"paint", "ms", ours, floor, "<= 1.5x floor", bench::Verdict::Fail, 1},
       "row\tpaint\t30.0 ms\t10.0 ms\t3.00x\t20.0..40.0 / 9.0..12.0\t<= 1.5x floor\tFAIL"},
      {{"synth", "ms", ours, std::nullopt, "", bench::Verdict::Unjudged, 0}, "row\tsynth\t30 ms\t-\t-\t20..40\t-\t-"},
      {{"idle", "%", bench::Summarise({0}), bench::Summarise({0}), "0.0 %", bench::Verdict::Pass, 3},
       "row\tidle\t0.000 %\t0.000 %\t-\t0.000..0.000 / 0.000..0.000\t0.0 %\tpass"},
  };
  for (const Case& c : cases) EXPECT_EQ(bench::RowLine(c.row), c.line);
}

// The floor program run to its first frame; its exit code.
int RunFloor(const std::string& args) {
  // The program's path is quoted, but args is left bare so that the shell splits it into separate
  // options.
  const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + NB_FLOOR_PROGRAM + "' " + args + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // -1 stands for a shell that did not exit normally; it matches neither the 0 nor the 2 the tests
  // expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FloorProgram, PresentsOneFrameOfTheGameBackgroundAtTheAskedSize) {
  // The process id keeps test processes running side by side out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("nb_floor_check_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Size {
    const char* arg;
    int w, h;
  };
  // With no --size the program's default of 540x960 is expected; the last case also covers a
  // capital X.
  for (const Size& size : {Size{"", 540, 960}, Size{"--size 36x20", 36, 20}, Size{"--size 7X300", 7, 300}}) {
    const std::string bmp = (dir / "frame.bmp").string();
    ASSERT_EQ(RunFloor(std::string("--offscreen --exit-after-first-frame ") + size.arg + " --save-bmp " + bmp), 0)
        << size.arg;
    SDL_Surface* raw = SDL_LoadBMP(bmp.c_str());
    ASSERT_NE(raw, nullptr) << SDL_GetError();
    // RGB24 fixes the byte order as red, green, blue whatever the BMP held, which the 3 * x
    // indexing below relies on.
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, size.w) << size.arg;
    EXPECT_EQ(frame->h, size.h) << size.arg;
    // Mismatches are counted so that a wrong colour gives one failure per size, not one per pixel.
    int wrong = 0;
    for (int y = 0; y < frame->h; ++y) {
      // Rows are stepped by pitch because they may be padded: 7 pixels take 21 bytes, which is not
      // a multiple of 4.
      const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
      for (int x = 0; x < frame->w; ++x)
        wrong += row[3 * x] != theme::Background.r || row[3 * x + 1] != theme::Background.g ||
                 row[3 * x + 2] != theme::Background.b;
    }
    EXPECT_EQ(wrong, 0) << size.arg << ": pixels not the background colour";
    SDL_FreeSurface(frame);
    // With the old frame gone, a run that saves nothing fails at loading and cannot pass on the
    // previous picture.
    std::filesystem::remove(bmp);
  }
  std::filesystem::remove_all(dir);
}

TEST(FloorProgram, RefusesWhatItCannotDo) {
  // Exactly 2 is required, so neither a normal exit nor a crash counts as a refusal.
  for (const char* args : {"--size 0x5", "--size 12", "--size 20x", "--pcm /nonexistent/music.pcm", "--pcm", "--bogus"})
    EXPECT_EQ(RunFloor(std::string("--offscreen --exit-after-first-frame ") + args), 2) << args;
}

}  // namespace
