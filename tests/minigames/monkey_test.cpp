// A seeded monkey over the hub and the four mini-games: taps anywhere on the screen (buttons and
// world-space tiles alike), strokes, arrow keys, back presses and waits. After every event the
// screen must agree with Panel_Status, the music stays off and the clock runs unless the fifteen
// puzzle is paused on its own screen.
//
// NB_MONKEY_EVENTS sets the events per seed (a long run: scripts/minigames_monkey.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "app/more_game_handler.hpp"
#include "game/enum_manager.hpp"
#include "play_helpers.hpp"
#include "support/game_harness.hpp"

namespace {

using P = EnumManager::Panel;

int EventsPerSeed() {
  const char* n = std::getenv("NB_MONKEY_EVENTS");
  const int v = n ? std::atoi(n) : 0;
  return v > 0 ? v : 1500;
}

// The mini-game canvas that shows each value from 49 up.
nb::GameObject* CanvasOf(P v) {
  MoreGameHandler& h = *MoreGameHandler::Instance;
  switch (v) {
    case P::MoreGames2048Panel:
    case P::MoreGames2048GameOverPanel:
    case P::MoreGames2048GameWinPanel: return h.Canvas2048.get();
    case P::MoreGames15Panel:
    case P::MoreGames15TutorialPanel:
    case P::MoreGames15WinPanel: return h.FifteenCanvas.get();
    case P::MoreGamesPuzzle:
    case P::MoreGamesPuzzleWinPanel: return h.PuzzleCanvas.get();
    case P::MoreGamesMatch:
    case P::MoreGamesMatchWinPanel: return h.MatchCanvas.get();
    default: return nullptr;
  }
}

void CheckInvariants(test::GameHarness& h, const std::string& step) {
  if (h.ads().IsShowing()) return;  // the ad lies over everything
  SCOPED_TRACE(step);
  const P v = h.PanelValue();
  ASSERT_GE(int(v), int(P::HomePanel));
  ASSERT_LT(int(v), EnumManager::kPanelCount);
  MoreGameHandler& hub = *MoreGameHandler::Instance;
  const nb::GameObject* canvases[] = {hub.Canvas2048.get(), hub.FifteenCanvas.get(), hub.MatchCanvas.get(),
                                      hub.PuzzleCanvas.get()};
  // At most one game canvas is up, and it is the one of the value.
  int shown = 0;
  for (const nb::GameObject* c : canvases) shown += c && c->activeInHierarchy();
  if (nb::GameObject* mine = CanvasOf(v)) {
    ASSERT_TRUE(mine->activeInHierarchy()) << EnumManager::PanelName(v);
    EXPECT_EQ(shown, 1) << EnumManager::PanelName(v);
  } else {
    EXPECT_EQ(shown, 0) << EnumManager::PanelName(v);
  }
  if (v == P::MoreGamesHomePanel) {
    EXPECT_TRUE(hub.MoreGamesHomePanel->activeInHierarchy());
  }
  if (v >= P::MoreGamesHomePanel) {
    EXPECT_FALSE(h.MusicPlaying()) << EnumManager::PanelName(v);
  }
  // Only the fifteen puzzle's pause stops the clock, and only while its screen is up.
  const bool fifteen = v == P::MoreGames15Panel || v == P::MoreGames15TutorialPanel;
  if (!fifteen) {
    EXPECT_EQ(h.runtime().time.timeScale, 1.0) << EnumManager::PanelName(v);
  }
}

// Now and then the monkey finishes what it plays, as a child who knows the way would, so that
// every end panel comes up: a 2048 board one join short of 2048 or one move short of full, the
// fifteen puzzle solved tap by tap, the number puzzle filled by its plan, the match clock run out.
void Finish(test::GameHarness& h, std::mt19937& pick) {
  if (h.ads().IsShowing()) return;
  switch (h.PanelValue()) {
    case P::MoreGames2048Panel:
      h.Advance(0.6);  // let a slide settle first
      if (pick() % 2) {
        mgtest::SetBoard2048(h, {1024, 1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        h.driver().Key(nb::Key::Left);  // joins into 2048
      } else {
        // Full but one corner; after this move no two neighbours are equal, whatever comes in.
        mgtest::SetBoard2048(h, {2, 4, 2, 4, 4, 2, 4, 2, 32, 4, 2, 4, 8, 16, 8, 0});
        h.driver().Key(nb::Key::Right);
      }
      h.Advance(1.0);
      break;
    case P::MoreGames15Panel: {
      mgtest::Seen seen = mgtest::Look(h);
      if (seen.names[0].empty() && seen.names[1].empty()) return;  // paused: the board is hidden
      for (int cell : mgtest::Solve(seen.board)) {
        if (h.PanelValue() != P::MoreGames15Panel || seen.names[size_t(cell)].empty()) return;
        h.Tap(seen.names[size_t(cell)]);
        seen = mgtest::Look(h);
      }
      break;
    }
    case P::MoreGamesPuzzle: {
      // A fresh deal, then the plan read off the screen.
      h.Back();
      if (h.ads().IsShowing() || h.PanelValue() != P::MoreGamesHomePanel || !h.Tap("EnterPuzzleGame")) return;
      if (h.ads().IsShowing()) return;
      std::vector<int> pool, results;
      for (int i = 1; i <= 10; ++i) pool.push_back(std::atoi(h.TextOf("Pool" + std::to_string(i)).c_str()));
      for (int k = 0; k < 5; ++k) results.push_back(std::atoi(h.TextOf("Result" + std::to_string(k)).c_str()));
      const auto plan = mgtest::PlanPuzzle(pool, results);
      if (!plan) return;
      for (int k = 0; k < 5; ++k)
        for (int side = 0; side < 2; ++side) {
          const int from = side ? (*plan)[size_t(k)].second : (*plan)[size_t(k)].first;
          h.Tap("Pool" + std::to_string(from + 1));
          h.Tap("Slot" + std::to_string(2 * k + side));
          h.Advance(0.35);
        }
      h.Advance(1.2);
      break;
    }
    case P::MoreGamesMatch: h.Advance(61); break;
    default: break;
  }
}

}  // namespace

TEST(MiniGameMonkey, TheScreenAlwaysAgreesWithThePanelValue) {
  const int events = EventsPerSeed();
  std::set<int> visited;
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::HarnessOptions o;
    o.ads = nb::AdsMode::House;
    o.seed = seed;
    test::GameHarness h(o);
    ASSERT_TRUE(h.Tap("GoMoreGamesHomePanel"));
    std::mt19937 pick(seed);
    const nb::Vec2i screen = h.backend().ScreenSize();
    for (int step = 0; step < events; ++step) {
      const int what = int(pick() % 20);
      std::string did;
      const nb::Vec2 at{float(pick() % unsigned(screen.x)), float(pick() % unsigned(screen.y))};
      if (what == 0) {
        h.Back();
        did = "back";
      } else if (what == 19 && pick() % 3 == 0) {
        Finish(h, pick);
        did = "finish";
      } else if (what == 1) {
        h.Advance(double(pick() % 90) / 60.0);
        did = "wait";
      } else if (what < 5) {
        static const nb::Key kArrows[] = {nb::Key::Left, nb::Key::Right, nb::Key::Up, nb::Key::Down};
        h.driver().Key(kArrows[pick() % 4]);
        did = "arrow";
      } else if (what < 8) {
        const nb::Vec2 dirs[] = {{-300, 0}, {300, 0}, {0, -300}, {0, 300}};
        h.runtime().input.Queue({nb::InputEvent::Kind::PointerDown, 0, at});
        h.Frames(1);
        for (int i = 1; i <= 6; ++i) {
          h.runtime().input.Queue({nb::InputEvent::Kind::PointerMove, 0, at + dirs[pick() % 4] * (float(i) / 6)});
          h.Frames(1);
        }
        h.runtime().input.Queue({nb::InputEvent::Kind::PointerUp, 0, at + dirs[pick() % 4]});
        h.Frames(1);
        did = "stroke";
      } else {
        h.driver().TapAt(at);
        did = "tap " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
      }
      // Back at home: into the hub again, so the walk stays among the games.
      if (h.PanelValue() == P::HomePanel && !h.ads().IsShowing()) h.Tap("GoMoreGamesHomePanel");
      CheckInvariants(h, std::to_string(step) + ": " + did + " -> " + h.Panel());
      visited.insert(h.PanelValue());
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  for (int v = P::MoreGamesHomePanel; v < EnumManager::kPanelCount; ++v)
    EXPECT_TRUE(visited.count(v)) << EnumManager::PanelName(v) << " was never reached";
}
