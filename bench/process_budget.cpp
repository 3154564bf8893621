// Whole-process budgets of the game binary, measured under Xvfb at 540 x 960 on a machine
// without a GPU: start to first drawn frame, peak memory, and idle CPU on the home screen.
// Start-up is quoted as a ratio to a baseline measured in the same run: the same binary asked
// only for its version (process start, loader and exit, no SDL).
//
//   bench_process_budget [path/to/numbloom]        (defaults to ./numbloom beside the build)
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args, bool quiet = true) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (quiet) {
      std::FILE* null = std::fopen("/dev/null", "w");
      if (null) {
        dup2(fileno(null), 1);
        dup2(fileno(null), 2);
      }
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

struct Run {
  double ms;
  long maxRssKb;
  int status;
};

Run Timed(const std::vector<std::string>& args) {
  const auto t0 = Clock::now();
  const pid_t pid = Spawn(args);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  return {ms, ru.ru_maxrss, status};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// CPU time of one thread, in seconds, from the scheduler's own nanosecond count (the tick-based
// counters in /proc/PID/stat are too coarse for an idle process).
double ThreadCpu(pid_t pid, const std::string& tid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + tid + "/schedstat");
  double ns = 0;
  f >> ns;
  return ns / 1e9;
}

struct Cpu {
  double main = 0, all = 0;
};

Cpu CpuNow(pid_t pid) {
  Cpu c;
  c.main = ThreadCpu(pid, std::to_string(pid));
  std::error_code ec;
  for (auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
    c.all += ThreadCpu(pid, t.path().filename().string());
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  std::string game = argc > 1 ? argv[1] : "./numbloom";
  if (access(game.c_str(), X_OK) != 0) {
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    game = dir + "../numbloom";
  }
  if (access(game.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "cannot find the numbloom binary; pass its path\n");
    return 2;
  }
  const char* display = ":97";
  const pid_t xvfb = Spawn({"Xvfb", display, "-screen", "0", "540x960x24", "-nolisten", "tcp"});
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  setenv("DISPLAY", display, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  char prefsDir[] = "/tmp/nbbenchXXXXXX";
  const std::string prefs = std::string(mkdtemp(prefsDir)) + "/prefs.json";

  std::vector<double> base, first;
  long peakKb = 0;
  for (int i = 0; i < 15; ++i) {
    base.push_back(Timed({game, "--version"}).ms);
    const Run r = Timed({game, "--prefs", prefs, "--exit-after-first-frame"});
    if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
      std::fprintf(stderr, "the game failed to start under Xvfb (status %d)\n", r.status);
      kill(xvfb, SIGTERM);
      return 1;
    }
    first.push_back(r.ms);
  }
  // Peak memory and idle CPU over a real session: splash, then the home screen at rest.
  const pid_t play = Spawn({game, "--prefs", prefs});
  std::this_thread::sleep_for(std::chrono::milliseconds(4000));  // splash (3 s) then home
  const Cpu c0 = CpuNow(play);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const Cpu c1 = CpuNow(play);
  kill(play, SIGTERM);
  int status = 0;
  rusage ru{};
  wait4(play, &status, 0, &ru);
  peakKb = ru.ru_maxrss;
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);

  const double b = Median(base), f = Median(first);
  std::printf("%-44s %10s %10s %8s\n", "measure (median of 15)", "value", "budget", "ok");
  std::printf("%-44s %8.1f ms %10s %8s\n", "baseline: process start and exit (--version)", b, "", "");
  std::printf("%-44s %8.1f ms %7s ms %8s   (%.2fx baseline)\n", "start to first drawn frame (splash)", f, "75",
              f < 75 ? "yes" : "NO", f / b);
  std::printf("%-44s %8.1f MB %7s MB %8s\n", "peak memory (home screen session)", double(peakKb) / 1024, "40",
              double(peakKb) / 1024 < 40 ? "yes" : "NO");
  // The game's own thread must do nothing; the mixer's thread keeps the music playing.
  const double idleMain = (c1.main - c0.main) / 10 * 100, idleAll = (c1.all - c0.all) / 10 * 100;
  std::printf("%-44s %9.3f %% %8s %% %8s\n", "idle CPU on the home screen over 10 s (game)", idleMain, "0.0",
              idleMain < 0.05 ? "yes" : "NO");
  std::printf("%-44s %9.3f %% %8s   %8s\n", "  the same, with the music mixer thread", idleAll, "", "");
  return 0;
}
