// What a large settings file costs: a megabyte of keys the game does not know, kept whole.
// 1. Start-up, to the first answer of --control (first frame drawn), with that file against
//    the small file the game itself writes: interleaved runs, medians, the ratio (budget 2x).
// 2. A settings change on the main thread with that file loaded: the store's change and the
//    end-of-frame hand-over to the writer thread, and a whole tapped toggle (budget 1 ms for
//    the change: the median over five batches of each batch's longest of 500).
//
//   bench_prefs_budget [path/to/numbloom]        (defaults to ../numbloom beside this program)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench_game.hpp"
#include "stats.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// From the start of the process to its answer to the first command, then it is killed.
double TimeToFirstAnswer(const std::string& game, const std::string& prefs) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    if (std::FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), 2);
    close(in[1]);
    close(out[0]);
    execl(game.c_str(), game.c_str(), "--offscreen", "--control", "--ads", "off", "--prefs", prefs.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const char ask[] = "panel\n";
  double ms = -1;
  if (write(in[1], ask, sizeof ask - 1) == ssize_t(sizeof ask - 1)) {
    char c = 0;
    while (read(out[0], &c, 1) == 1)
      if (c == '\n') {
        ms = Ms(Clock::now() - t0);
        break;
      }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(in[1]);
  close(out[0]);
  return ms;
}

std::string FindGame(int argc, char** argv) {
  if (argc > 1) return argv[1];
  const std::string self = argv[0];
  return self.substr(0, self.rfind('/') + 1) + "../numbloom";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string game = FindGame(argc, argv);
  if (access(game.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "cannot find the numbloom binary; pass its path\n");
    return 2;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char folder[] = "/tmp/nbprefsbenchXXXXXX";
  const std::string dir = mkdtemp(folder);
  const std::string small = dir + "/small.json", big = dir + "/big.json";
  {
    // The small file is one the game writes: a first start with a changed setting.
    nb::Log log;
    log.SetEcho(false);
    nb::Prefs p(log);
    p.Open(small);
    p.SetInt("Music", 0);
    p.SetString("AdditionDifficulty", "Hard");
    p.Flush();
  }
  nlohmann::json ints = nlohmann::json::object();
  for (std::size_t i = 0, bytes = 0; bytes < 1000000; ++i) {
    const std::string key = "Unknown" + std::to_string(i);
    ints[key] = i;
    bytes += key.size() + std::to_string(i).size() + 4;
  }
  std::ofstream(big) << nlohmann::json{{"ints", ints}, {"strings", nlohmann::json::object()}}.dump();
  std::ifstream sized(big, std::ios::ate | std::ios::binary);
  const double bigKb = double(sized.tellg()) / 1024;

  std::vector<double> normal, large;
  for (int i = 0; i < 15; ++i) {
    if (i % 2) normal.push_back(TimeToFirstAnswer(game, small));  // who goes first alternates
    large.push_back(TimeToFirstAnswer(game, big));
    if (i % 2 == 0) normal.push_back(TimeToFirstAnswer(game, small));
  }
  const double n = Median(normal), l = Median(large);

  // In this process: the game on the offscreen backend with the big file loaded.
  bench::Game& g = bench::TheGame();
  if (!g.rt) return 1;
  g.rt->prefs.Open(big);
  // Five batches of 500 changes, each written out before the next: the verdict is the median of
  // the batches' longest change, not one unlucky scheduler pause.
  std::vector<double> change, longest, toggle;
  for (int batch = 0; batch < 5; ++batch) {
    double worstOfBatch = 0;
    for (int i = 0; i < 500; ++i) {
      const auto t0 = Clock::now();
      g.rt->prefs.SetInt("Music", i % 2);
      g.rt->prefs.SaveSoon();
      const double ms = Ms(Clock::now() - t0);
      change.push_back(ms);
      worstOfBatch = std::max(worstOfBatch, ms);
    }
    longest.push_back(worstOfBatch);
    g.rt->prefs.Flush();
  }
  g.driver->Tap("OpenHomeSettingPanel");
  for (int i = 0; i < 20; ++i) {
    const auto t0 = Clock::now();
    g.driver->Tap("Music");
    toggle.push_back(Ms(Clock::now() - t0));
    g.rt->prefs.Flush();  // the write itself, off the clock: it is not the frame's
  }
  const double worst = Median(longest);

  std::printf("%-58s %10s %10s %6s\n", "measure", "value", "budget", "ok");
  std::printf("%-58s %7.1f ms\n", "start to first answer, the game's own small file (median)", n);
  std::printf("%-58s %7.1f ms %10s %6s   (%.2fx)\n",
              ("the same with " + std::to_string(int(bigKb)) + " KB of unknown keys").c_str(), l, "2x",
              l < 2 * n ? "yes" : "NO", l / n);
  std::printf("%-58s %7.3f ms %7s ms %6s   (median %.4f ms)\n",
              "a settings change on the main thread (longest of 500, median of 5)", worst, "1",
              worst <= 1.0 ? "yes" : "NO", Median(change));
  std::printf("%-58s %7.3f ms\n", "a tapped Music toggle, its frames included (median of 20)", Median(toggle));

  std::vector<bench::Row> rows;
  bench::Row start{"start to first answer, " + std::to_string(int(bigKb)) + " KB of settings / own file (15 rounds)",
                   "ms",
                   bench::Summarise(large),
                   bench::Summarise(normal),
                   "<= 2x",
                   {},
                   1};
  start.verdict = bench::Judge(l < 2 * n);
  rows.push_back(start);
  bench::Row longestRow{"longest settings change of 500, main thread (5 batches)",
                        "ms",
                        bench::Summarise(longest),
                        std::nullopt,
                        "<= 1 ms",
                        {},
                        3};
  longestRow.verdict = bench::Judge(worst <= 1.0);
  rows.push_back(longestRow);
  rows.push_back({"tapped Music toggle with its frames (20 taps)", "ms", bench::Summarise(toggle), std::nullopt, "",
                  bench::Verdict::Unjudged, 3});
  bench::PrintRows(rows);
  std::filesystem::remove_all(dir);
  return 0;
}
