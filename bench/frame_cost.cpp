// Whole frames of real play at 1080 x 1920 on the software renderer (offscreen): a Duel, a Time
// game and a 2048 game played through taps and swipes on the 60 fps manual clock, every frame on
// the clock from the end of one present to the end of the next, so the input handling of a tap
// and the first drawing of what it starts count in the frame that shows them.
//   cold  a new backend for the round: every text and shape of the screen is drawn for the first
//         time, as on a child's first game after start-up
//   warm  the same game replayed (same seed, same questions) on that backend: everything cached
// The floor is a clear-only frame presented by the same backend in the same round. Rounds
// interleave the games and the cold and warm plays; each figure is the median over the rounds
// of one round's median (or 95th percentile) frame, with its spread over the rounds.
//
//   bench_frame_cost [--rounds N] [--size WxH]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot.hpp"
#include "automation/driver.hpp"
#include "game/app_info.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "stats.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The game's backend with a clock on its presents: each frame's time is from the end of the
// previous present (or from Start) to the end of its own.
class TimedBackend : public nb::Backend {
 public:
  explicit TimedBackend(nb::SdlBackend& inner) : inner_(inner) {}
  nb::Vec2i ScreenSize() const override { return inner_.ScreenSize(); }
  void Present(const nb::DrawList& list) override {
    inner_.Present(list);
    const auto now = Clock::now();
    if (timing_) frames_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
  }
  nb::AudioDevice& Audio() override { return inner_.Audio(); }
  void Vibrate(int milliseconds) override { inner_.Vibrate(milliseconds); }
  void SetScreenSleepTimeout(int timeout) override { inner_.SetScreenSleepTimeout(timeout); }
  nb::LinkResult OpenURL(const std::string& url) override { return inner_.OpenURL(url); }
  bool SetClipboardText(const std::string& text) override { return inner_.SetClipboardText(text); }
  bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }
  std::string Name() const override { return inner_.Name(); }

  void Start() {
    frames_.clear();
    timing_ = true;
    last_ = Clock::now();
  }
  std::vector<double> Stop() {
    timing_ = false;
    return std::move(frames_);
  }

 private:
  nb::SdlBackend& inner_;
  bool timing_ = false;
  Clock::time_point last_;
  std::vector<double> frames_;
};

struct Play {
  std::string name;
  std::function<void(nb::Driver&)> enter;  // from the home screen to the game's screen
  std::function<void(nb::Driver&)> play;   // the game itself
  std::string shownAfter;                  // what must be on screen at the end: the play reached it
};

std::vector<Play> Plays() {
  std::vector<Play> plays;
  // Each question: every option pressed in turn by both children, as a script that cannot read
  // the question plays it; the wrong ones are marked, the right one starts the transition.
  plays.push_back({"Duel",
                   [](nb::Driver& d) {
                     d.Tap("GoAdditionHomePanel");
                     d.Tap("AdditionHomePanel/Mode3");
                   },
                   [](nb::Driver& d) {
                     d.Advance(1.2);
                     const char* order[] = {"P1Option0", "P2Option1", "P1Option2", "P2Option3",
                                            "P1Option1", "P2Option0", "P1Option3", "P2Option2"};
                     for (int q = 0; q < 10; ++q) {
                       for (const char* option : order) d.Tap(option);
                       d.Advance(0.5);
                     }
                   },
                   "AdditionGameOverPanel"});
  plays.push_back({"Time game",
                   [](nb::Driver& d) {
                     d.Tap("GoAdditionHomePanel");
                     d.Tap("AdditionHomePanel/Mode6");
                   },
                   [](nb::Driver& d) {
                     d.Advance(1.2);
                     for (int q = 0; q < 10; ++q) {
                       d.Tap("TrueBtn");
                       d.Tap("FalseBtn");
                       d.Advance(0.6);
                     }
                   },
                   "AdditionGameOverPanel"});
  plays.push_back({"2048",
                   [](nb::Driver& d) {
                     d.Tap("GoMoreGamesHomePanel");
                     d.Tap("Enter2048Game");
                   },
                   [](nb::Driver& d) {
                     d.Advance(0.5);
                     const nb::Vec2 moves[] = {{-1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, -1}};
                     for (int m = 0; m < 40; ++m) {
                       d.Swipe("Board2048", moves[m % 5]);
                       d.Advance(0.3);
                     }
                   },
                   "Board2048"});
  return plays;
}

// The game on a backend, booted as the real one with a fixed seed, on its home screen.
struct Session {
  nb::Log bootLog;
  std::unique_ptr<nb::Runtime> rt;
  std::unique_ptr<nb::Driver> driver;
  Session(nb::SdlBackend& sdl, TimedBackend& timed) {
    bootLog.SetEcho(false);
    app::BootOptions boot;
    boot.seed = 7;
    boot.ads = nb::AdsMode::Off;
    boot.pushToken = "bench";
    boot.firstScene = "Home";
    boot.echoLog = false;
    boot.attach = [&sdl](nb::Runtime& r) { sdl.SetLog(r.log); };
    rt = app::Boot(timed, boot);
    driver = std::make_unique<nb::Driver>(*rt);
    driver->Advance(1.0);
  }
};

std::unique_ptr<nb::SdlBackend> MakeBackend(nb::Vec2i size, nb::Log& log) {
  nb::SdlOptions o;
  o.app = game::AppDescription();
  o.offscreen = true;
  o.windowSize = size;
  o.audio = false;
  // Each figure is a whole frame's cost, as before the game learnt to redraw only what changed.
  o.fullRedraw = true;
  return nb::SdlBackend::Create(o, log);
}

struct Figures {
  std::vector<double> median, p95, slowest;
  std::size_t frames = 0;
  void Add(const std::vector<double>& frameTimes) {
    median.push_back(bench::Quantile(frameTimes, 0.5));
    p95.push_back(bench::Quantile(frameTimes, 0.95));
    slowest.push_back(bench::Quantile(frameTimes, 1.0));
    frames = frameTimes.size();
  }
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5;
  nb::Vec2i size{1080, 1920};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &size.x, &size.y) == 2) {
    } else {
      std::fprintf(stderr, "usage: bench_frame_cost [--rounds N] [--size WxH]\n");
      return 2;
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<Play> plays = Plays();
  std::vector<Figures> cold(plays.size()), warm(plays.size());
  std::vector<double> clear;
  nb::Log log;
  log.SetEcho(false);
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < plays.size(); ++k) {
      const std::size_t p = (k + std::size_t(r)) % plays.size();  // who goes first rotates
      auto sdl = MakeBackend(size, log);
      if (!sdl) {
        std::fprintf(stderr, "no offscreen SDL backend\n");
        return 1;
      }
      TimedBackend timed(*sdl);
      for (int pass = 0; pass < 2; ++pass) {
        Session s(*sdl, timed);
        timed.Start();
        plays[p].enter(*s.driver);
        plays[p].play(*s.driver);
        (pass == 0 ? cold : warm)[p].Add(timed.Stop());
        if (!s.driver->Visible(plays[p].shownAfter)) {
          std::fprintf(stderr, "the %s did not reach %s: its frames are not the game's\n", plays[p].name.c_str(),
                       plays[p].shownAfter.c_str());
          return 1;
        }
      }
      // The floor: the same window cleared and presented, nothing else.
      nb::DrawList empty;
      timed.Start();
      for (int f = 0; f < 60; ++f) timed.Present(empty);
      clear.push_back(bench::Quantile(timed.Stop(), 0.5));
    }
  }

  using bench::Row;
  const std::string n = std::to_string(rounds) + " rounds";
  const bench::Summary floor = bench::Summarise(clear);
  std::vector<Row> rows;
  rows.push_back({"clear-only frame, " + std::to_string(size.x) + " x " + std::to_string(size.y) + " (" + n + ")", "ms",
                  floor, std::nullopt, "", bench::Verdict::Unjudged, 2});
  for (std::size_t p = 0; p < plays.size(); ++p)
    for (int pass = 0; pass < 2; ++pass) {
      const Figures& f = (pass == 0 ? cold : warm)[p];
      const std::string what = plays[p].name + (pass == 0 ? " cold" : " warm") + ", ";
      const std::string of = " frame (" + std::to_string(f.frames) + " frames, " + n + ")";
      Row median{what + "median" + of, "ms", bench::Summarise(f.median), floor, "<= 3 ms", {}, 2};
      median.verdict = bench::Judge(median.ours.median <= 3);
      Row p95{what + "p95" + of, "ms", bench::Summarise(f.p95), floor, "<= 6 ms", {}, 2};
      p95.verdict = bench::Judge(p95.ours.median <= 6);
      rows.push_back(median);
      rows.push_back(p95);
      rows.push_back(
          {what + "slowest" + of, "ms", bench::Summarise(f.slowest), floor, "", bench::Verdict::Unjudged, 2});
    }
  bench::PrintRows(rows);
  return 0;
}
