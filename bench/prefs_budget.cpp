// What a large settings file costs: a megabyte of keys the game does not know, kept whole.
// 1. Start-up, to the first answer of --control (first frame drawn), with that file against
//    the small file the game itself writes: interleaved runs, medians, the ratio (budget 2x).
// 2. A settings change on the main thread with that file loaded: the store's change and the
//    end-of-frame hand-over to the writer thread, and a whole tapped toggle (budget 1 ms for
//    the change, the longest of 500).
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
    normal.push_back(TimeToFirstAnswer(game, small));
    large.push_back(TimeToFirstAnswer(game, big));
  }
  const double n = Median(normal), l = Median(large);

  // In this process: the game on the offscreen backend with the big file loaded.
  bench::Game& g = bench::TheGame();
  if (!g.rt) return 1;
  g.rt->prefs.Open(big);
  std::vector<double> change, toggle;
  for (int i = 0; i < 500; ++i) {
    const auto t0 = Clock::now();
    g.rt->prefs.SetInt("Music", i % 2);
    g.rt->prefs.SaveSoon();
    change.push_back(Ms(Clock::now() - t0));
  }
  g.rt->prefs.Flush();
  g.driver->Tap("OpenHomeSettingPanel");
  for (int i = 0; i < 20; ++i) {
    const auto t0 = Clock::now();
    g.driver->Tap("Music");
    toggle.push_back(Ms(Clock::now() - t0));
    g.rt->prefs.Flush();  // the write itself, off the clock: it is not the frame's
  }
  const double worst = *std::max_element(change.begin(), change.end());

  std::printf("%-58s %10s %10s %6s\n", "measure", "value", "budget", "ok");
  std::printf("%-58s %7.1f ms\n", "start to first answer, the game's own small file (median)", n);
  std::printf("%-58s %7.1f ms %10s %6s   (%.2fx)\n",
              ("the same with " + std::to_string(int(bigKb)) + " KB of unknown keys").c_str(), l, "2x",
              l < 2 * n ? "yes" : "NO", l / n);
  std::printf("%-58s %7.3f ms %7s ms %6s   (median %.4f ms)\n", "a settings change on the main thread (longest of 500)",
              worst, "1", worst <= 1.0 ? "yes" : "NO", Median(change));
  std::printf("%-58s %7.3f ms\n", "a tapped Music toggle, its frames included (median of 20)", Median(toggle));
  std::filesystem::remove_all(dir);
  return 0;
}
