// Whole-process budgets of the game binary against the floor program (numbloom_floor: SDL2 alone,
// a window of the same size, one frame of the background colour), measured in one run under two
// Xvfb servers of the same shape, one for each program, at 540 x 960 on a machine without a GPU.
// Every figure is the median of interleaved rounds (the order of the two programs alternates
// each round, so a busy machine slows both alike), with its spread and its ratio to the floor:
//   --version start-up      the process and its libraries loading, nothing drawn
//   first present and exit  --exit-after-first-frame: start to the first drawn frame, then exit
//   first paint             a pixel probe polling the X server until the window shows a pixel
//   home after the splash   from the splash's end to the home screen's first present, by the
//                           game's frame log, with a sound device and without one (the game only)
//   peak RSS                a session of the splash and the home screen at rest (the floor: its
//                           window at rest for as long); again at 1080 x 1920 and 2160 x 3840 on servers
//                           of those sizes, and the growth per million window pixels
//   idle CPU                on the home screen at rest, with the music off and on (the floor
//                           plays the game's own music through the same audio path)
//
//   bench_process_budget [--rounds N] [--sessions N] [--idle-seconds S] [numbloom [numbloom_floor]]
//                        (both default to the programs of this build tree)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/sounds.hpp"
#include "platform/backend/synth.hpp"
#include "platform/base/log.hpp"
#include "platform/prefs/prefs.hpp"
#include "stats.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A child with its output thrown away, DISPLAY set to its own server and `env` ("NAME=value")
// set in it alone.
pid_t Spawn(const std::vector<std::string>& args, const std::string& display,
            const std::vector<std::string>& env = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

struct Ended {
  int status = 0;
  double maxRssMiB = 0;
};

Ended Reap(pid_t pid) {
  Ended e;
  rusage ru{};
  wait4(pid, &e.status, 0, &ru);
  e.maxRssMiB = double(ru.ru_maxrss) / 1024;
  return e;
}

// Reap for a program that was sent SIGTERM. SDL's event wait can miss a signal that lands just
// before it blocks (the floor program once waited forever on one), so a program still there
// after 5 s is told again, and killed 5 s later; either is reported.
Ended ReapTold(pid_t pid) {
  Ended e;
  rusage ru{};
  for (int tenths = 0;; ++tenths) {
    const pid_t done = wait4(pid, &e.status, tenths < 100 ? WNOHANG : 0, &ru);
    if (done == pid || done < 0) break;
    if (tenths == 50 || tenths == 99) {
      std::fprintf(stderr, "pid %d still running after %d s: %s\n", int(pid), tenths / 10,
                   tenths == 50 ? "SIGTERM again" : "SIGKILL");
      kill(pid, tenths == 50 ? SIGTERM : SIGKILL);
    }
    SleepMs(100);
  }
  e.maxRssMiB = double(ru.ru_maxrss) / 1024;
  return e;
}

bool ExitedCleanly(const Ended& e) { return WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0; }

// An Xvfb of the window's shape (the game's by default) with a black root, closed on destruction.
class Server {
 public:
  explicit Server(std::string name, int width = kWidth, int height = kHeight) : name_(std::move(name)) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = Spawn({"Xvfb", name_, "-screen", "0", screen, "-br", "-nolisten", "tcp"}, "");
    for (int i = 0; i < 500 && !display_; ++i) {
      SleepMs(10);
      display_ = XOpenDisplay(name_.c_str());
    }
  }
  ~Server() {
    if (display_) XCloseDisplay(display_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  bool Ok() const { return display_ != nullptr; }
  const std::string& Name() const { return name_; }

  // True when any probed point of the window's area is not the black root any more.
  bool Painted() {
    const int points[][2] = {{kWidth / 2, kHeight / 2}, {8, 8}, {kWidth - 8, kHeight - 8}, {kWidth / 2, 8}};
    for (const auto& p : points) {
      XImage* img = XGetImage(display_, DefaultRootWindow(display_), p[0], p[1], 1, 1, AllPlanes, ZPixmap);
      if (!img) continue;
      const unsigned long pixel = XGetPixel(img, 0, 0);
      XDestroyImage(img);
      if ((pixel & 0xFFFFFF) != 0) return true;
    }
    return false;
  }

 private:
  std::string name_;
  pid_t pid_ = -1;
  Display* display_ = nullptr;
};

struct Program {
  std::string label;
  std::string path;
  std::vector<std::string> startArgs;   // options of every run that draws
  std::vector<std::string> musicArgs;   // added for the music-on session
  std::vector<std::string> silentArgs;  // added for the music-off session
  Server* server = nullptr;
  std::map<std::string, std::vector<double>> samples;  // per figure, one per round
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

double TimedRun(const Program& p, const std::vector<std::string>& args) {
  const auto t0 = Clock::now();
  const Ended e = Reap(Spawn(Concat({p.path}, args), p.server->Name()));
  const double ms = MsSince(t0);
  if (!ExitedCleanly(e)) {
    std::fprintf(stderr, "%s %s failed (status %d)\n", p.label.c_str(), args.empty() ? "" : args[0].c_str(), e.status);
    return -1;
  }
  return ms;
}

// Start to the first pixel on the server, by polling every millisecond; then the program is
// ended and the root is black again before the next run.
double FirstPaint(const Program& p) {
  for (int i = 0; i < 2000 && p.server->Painted(); ++i) SleepMs(1);
  const auto t0 = Clock::now();
  const pid_t pid = Spawn(Concat(Concat({p.path}, p.startArgs), p.silentArgs), p.server->Name());
  double ms = -1;
  while (MsSince(t0) < 10000) {
    if (p.server->Painted()) {
      ms = MsSince(t0);
      break;
    }
    SleepMs(1);
  }
  kill(pid, SIGTERM);
  ReapTold(pid);
  return ms;
}

// The home screen after the splash, from the game's own frame log (--frame-log: each frame's
// start and length in ms since the loop began, and whether it presented): from the splash's end
// (3 s) to the end of the first frame that presented the home screen. `env` is set in the child
// only (the sound driver of a machine with or without a sound device). -1 when it never drew.
double HomeAfterSplash(const Program& p, const std::string& log, const std::vector<std::string>& env) {
  std::filesystem::remove(log);
  const pid_t pid =
      Spawn(Concat(Concat(Concat({p.path}, p.startArgs), p.musicArgs), {"--frame-log", log}), p.server->Name(), env);
  SleepMs(3600);
  kill(pid, SIGTERM);
  ReapTold(pid);
  std::ifstream in(log);
  std::string word;
  double start = 0, length = 0;
  int presented = 0;
  long pixels = 0;
  while (in >> word >> start >> length >> presented >> pixels)
    if (presented && start >= 2900) return start + length - 3000;
  return -1;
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

// Both programs side by side, each on its own server: the splash and the home screen (4 s),
// then `idle` seconds at rest, then ended; their CPU over the rest and their peak RSS.
void Session(std::vector<Program>& programs, bool music, double idle) {
  std::vector<pid_t> pids;
  for (Program& p : programs)
    pids.push_back(Spawn(Concat(Concat({p.path}, p.startArgs), music ? p.musicArgs : p.silentArgs), p.server->Name()));
  SleepMs(4000);
  std::vector<Cpu> before;
  for (pid_t pid : pids) before.push_back(CpuNow(pid));
  SleepMs(int(idle * 1000));
  const std::string tag = music ? "music on" : "music off";
  for (std::size_t i = 0; i < programs.size(); ++i) {
    int status = 0;
    if (waitpid(pids[i], &status, WNOHANG) != 0) {  // a program that died early has no idle figure
      std::fprintf(stderr, "%s ended during the %s session (status %d)\n", programs[i].label.c_str(), tag.c_str(),
                   status);
      std::exit(1);
    }
    const Cpu after = CpuNow(pids[i]);
    programs[i].samples["idle main " + tag].push_back((after.main - before[i].main) / idle * 100);
    programs[i].samples["idle all " + tag].push_back((after.all - before[i].all) / idle * 100);
    kill(pids[i], SIGTERM);
  }
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const Ended e = ReapTold(pids[i]);
    programs[i].samples["rss " + tag].push_back(e.maxRssMiB);
  }
}

// Peak RSS of both programs at one window size, on servers of that size: the splash and the
// home screen at rest, side by side, `seconds` long.
void MemoryAt(std::vector<Program>& programs, int w, int h, double seconds, const std::string& tag) {
  Server ours(":95", w, h), theirs(":96", w, h);
  if (!ours.Ok() || !theirs.Ok()) {
    std::fprintf(stderr, "cannot start Xvfb of %dx%d on :95 and :96\n", w, h);
    std::exit(1);
  }
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<pid_t> pids;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    Program& p = programs[i];
    pids.push_back(Spawn(Concat({p.path, "--size", size}, p.silentArgs), (i == 0 ? ours : theirs).Name()));
  }
  SleepMs(int(seconds * 1000));
  for (pid_t pid : pids) kill(pid, SIGTERM);
  for (std::size_t i = 0; i < programs.size(); ++i)
    programs[i].samples["rss " + tag].push_back(ReapTold(pids[i]).maxRssMiB);
}

std::string Beside(const char* self, const std::string& relative) {
  const std::string s = self;
  return s.substr(0, s.rfind('/') + 1) + relative;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15, sessions = 3;
  double idle = 5;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc)
      rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--sessions" && i + 1 < argc)
      sessions = std::max(1, std::atoi(argv[++i]));
    else if (a == "--idle-seconds" && i + 1 < argc)
      idle = std::max(0.5, std::atof(argv[++i]));
    else
      paths.push_back(a);
  }
  const std::string game = paths.size() > 0 ? paths[0] : Beside(argv[0], "../numbloom");
  const std::string floorProgram = paths.size() > 1 ? paths[1] : Beside(argv[0], "numbloom_floor");
  for (const std::string& p : {game, floorProgram})
    if (access(p.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "cannot run %s; pass the paths of numbloom and numbloom_floor\n", p.c_str());
      return 2;
    }

  // A new user's start: an empty home, no session bus, the dummy sound driver.
  char folder[] = "/tmp/nbbenchXXXXXX";
  const std::string dir = mkdtemp(folder);
  setenv("HOME", dir.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  const std::string prefsOn = dir + "/music_on.json", prefsOff = dir + "/music_off.json", pcm = dir + "/music.pcm";
  {
    nb::Log log;
    log.SetEcho(false);
    nb::Prefs p(log);
    p.Open(prefsOff);
    p.SetInt("Music", 0);
    p.Flush();
  }
  {
    // The game's own tune, as its audio device would loop it.
    for (const nb::NamedClip& c : game::Sounds())
      if (c.name == game::kMusicClip) {
        const nb::Samples s = nb::Synthesise(c.recipe, nb::kClipRate);
        std::ofstream(pcm, std::ios::binary)
            .write(reinterpret_cast<const char*>(s.data()), std::streamsize(s.size() * sizeof(s[0])));
      }
  }

  Server ours(":97"), theirs(":98");
  if (!ours.Ok() || !theirs.Ok()) {
    std::fprintf(stderr, "cannot start Xvfb on :97 and :98 (package xvfb)\n");
    return 1;
  }
  const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  std::vector<Program> programs(2);
  programs[0] = {"numbloom", game, {"--size", size}, {"--prefs", prefsOn}, {"--prefs", prefsOff}, &ours, {}};
  programs[1] = {"floor", floorProgram, {"--size", size}, {"--pcm", pcm}, {}, &theirs, {}};

  for (int r = 0; r < rounds; ++r) {
    for (int k = 0; k < 2; ++k) {
      Program& p = programs[std::size_t((r + k) % 2)];  // who goes first alternates
      p.samples["version"].push_back(TimedRun(p, {"--version"}));
      p.samples["exit"].push_back(TimedRun(p, Concat(Concat(p.startArgs, p.silentArgs), {"--exit-after-first-frame"})));
      p.samples["paint"].push_back(FirstPaint(p));
    }
    // The home screen with its music, on a machine with a sound device (the dummy driver opens)
    // and without one (ALSA asked for a device that is not there, then the fallback).
    Program& game = programs[0];
    const std::string frames = dir + "/frames.txt";
    const std::vector<std::string> withSound{"SDL_AUDIODRIVER=dummy"};
    const std::vector<std::string> noSound{"SDL_AUDIODRIVER=alsa", "AUDIODEV=nb_no_such_device"};
    const bool soundFirst = r % 2 == 0;
    game.samples[soundFirst ? "home" : "home no sound"].push_back(
        HomeAfterSplash(game, frames, soundFirst ? withSound : noSound));
    game.samples[soundFirst ? "home no sound" : "home"].push_back(
        HomeAfterSplash(game, frames, soundFirst ? noSound : withSound));
  }
  for (int s = 0; s < sessions; ++s) {
    Session(programs, false, idle);
    Session(programs, true, idle);
  }
  for (int s = 0; s < sessions; ++s) {
    MemoryAt(programs, 1080, 1920, 4.5, "1080");
    MemoryAt(programs, 2160, 3840, 4.5, "2160");
  }
  std::filesystem::remove_all(dir);
  for (const Program& p : programs)
    for (const auto& [figure, v] : p.samples)
      for (double x : v)
        if (x < 0) {
          std::fprintf(stderr, "%s: a run of '%s' failed\n", p.label.c_str(), figure.c_str());
          return 1;
        }

  using bench::Judge;
  using bench::Row;
  using bench::Summarise;
  const auto S = [&](int who, const std::string& figure) {
    return Summarise(programs[std::size_t(who)].samples[figure]);
  };
  const std::string n = " (" + std::to_string(rounds) + " rounds)", ns = " (" + std::to_string(sessions) + " sessions)";
  std::vector<Row> rows;
  rows.push_back({"--version start-up" + n, "ms", S(0, "version"), S(1, "version"), "", bench::Verdict::Unjudged, 1});
  {
    Row r{"start to first present and exit" + n, "ms", S(0, "exit"), S(1, "exit"), "<= 75 ms", {}, 1};
    r.verdict = Judge(r.ours.median <= 75);
    rows.push_back(r);
  }
  {
    Row r{"first paint, pixel probe" + n, "ms", S(0, "paint"), S(1, "paint"), "<= 1.5x floor", {}, 1};
    r.verdict = Judge(r.ours.median <= 1.5 * r.floor->median);
    rows.push_back(r);
  }
  {
    Row r{"splash end to the home screen drawn, music on" + n, "ms", S(0, "home"), std::nullopt, "<= 30 ms", {}, 1};
    r.verdict = Judge(r.ours.median <= 30);
    rows.push_back(r);
  }
  {
    Row r{"the same with no sound device / with one" + n, "ms", S(0, "home no sound"), S(0, "home"), "<= 1.05x", {}, 1};
    r.verdict = Judge(r.ours.median <= 1.05 * r.floor->median);
    rows.push_back(r);
  }
  {
    Row r{"peak RSS, home session, music off" + ns,
          "MiB",
          S(0, "rss music off"),
          S(1, "rss music off"),
          "<= 1.4x floor",
          {},
          1};
    r.verdict = Judge(r.ours.median <= 1.4 * r.floor->median);
    rows.push_back(r);
  }
  {
    Row r{"peak RSS, home at 1080 x 1920" + ns, "MiB", S(0, "rss 1080"), S(1, "rss 1080"), "", {}, 1};
    rows.push_back(r);
    Row big{"peak RSS, home at 2160 x 3840" + ns, "MiB", S(0, "rss 2160"), S(1, "rss 2160"), "<= 45 MiB", {}, 1};
    big.verdict = Judge(big.ours.median <= 45);
    rows.push_back(big);
    // What each million window pixels adds, from 540 x 960 to 2160 x 3840. The floor's slope is
    // its window surface alone (4 bytes a pixel, which the game pays too); the game's own growth
    // beyond it was 2.4 MiB per million pixels (6.3 against 3.85) before this budget, so half of
    // that is the budget.
    const double pixels = (2160.0 * 3840 - 540.0 * 960) / 1e6;
    bench::Summary ours, floor;
    ours.median = (big.ours.median - S(0, "rss music off").median) / pixels;
    floor.median = (big.floor->median - S(1, "rss music off").median) / pixels;
    ours.min = ours.max = ours.median;
    floor.min = floor.max = floor.median;
    ours.n = floor.n = 1;
    Row slope{"peak RSS growth per million window pixels (medians)", "MiB", ours, floor, "<= floor + 1.2 MiB", {}, 2};
    slope.verdict = Judge(ours.median <= floor.median + 1.2);
    rows.push_back(slope);
  }
  rows.push_back({"peak RSS, home session, music on" + ns, "MiB", S(0, "rss music on"), S(1, "rss music on"), "",
                  bench::Verdict::Unjudged, 1});
  {
    Row r{"idle CPU " + std::to_string(int(idle)) + " s, main thread, music off" + ns,
          "%",
          S(0, "idle main music off"),
          S(1, "idle main music off"),
          "0.0 %",
          {},
          3};
    r.verdict = Judge(r.ours.median < 0.05);
    rows.push_back(r);
  }
  {
    Row r{"idle CPU " + std::to_string(int(idle)) + " s, whole process, music off" + ns,
          "%",
          S(0, "idle all music off"),
          S(1, "idle all music off"),
          "0.0 %",
          {},
          3};
    r.verdict = Judge(r.ours.median < 0.05);
    rows.push_back(r);
  }
  {
    Row r{"idle CPU " + std::to_string(int(idle)) + " s, whole process, music on" + ns,
          "%",
          S(0, "idle all music on"),
          S(1, "idle all music on"),
          "<= floor",
          {},
          3};
    // A hundredth of a per cent is below what five seconds of scheduler counts can tell apart.
    r.verdict = Judge(r.ours.median <= r.floor->median + 0.01);
    rows.push_back(r);
  }
  bench::PrintRows(rows);
  return 0;
}
