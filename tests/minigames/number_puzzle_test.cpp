// The number puzzle played through its buttons: picking and swapping, the pictures of the slots,
// judging by arithmetic alone, the solve, the clock and the best time, and the back key.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play_helpers.hpp"
#include "support/game_harness.hpp"

namespace {

using namespace mgtest;

using Move = std::pair<std::string, std::string>;  // tap this, then that

std::string SlotName(int i) { return "Slot" + std::to_string(i); }
std::string PoolName(int i) { return "Pool" + std::to_string(i + 1); }  // 0-based index

class Puzzle {
 public:
  explicit Puzzle(test::HarnessOptions o = {}) : h(std::move(o)) {}
  test::GameHarness h;

  bool Enter() { return h.Tap("GoMoreGamesHomePanel") && h.Tap("EnterPuzzleGame"); }
  int Number(const std::string& name) const { return std::stoi(h.TextOf(name)); }
  std::vector<int> Pool() const {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.push_back(Number(PoolName(i)));
    return v;
  }
  std::vector<int> Results() const {
    std::vector<int> v;
    for (int k = 0; k < 5; ++k) v.push_back(Number("Result" + std::to_string(k)));
    return v;
  }
  // The picture a button shows, as scripts see it.
  std::string State(const std::string& name) {
    nb::GameObject* o = h.driver().Find(name);
    if (!o) return "(missing)";
    for (const auto& c : o->Components())
      if (std::string s = c->StateName(); !s.empty()) return s;
    return "";
  }
  // Two presses, then time for the pop to finish (a button at scale 0 takes no press).
  void Swap(const std::string& a, const std::string& b) {
    ASSERT_TRUE(h.Tap(a)) << h.Why();
    ASSERT_TRUE(h.Tap(b)) << h.Why();
    h.Advance(0.35);
  }
  void Play(const std::vector<Move>& moves) {
    for (const Move& m : moves) Swap(m.first, m.second);
  }
  // Pool index pairs (left, right) for each equation, read from the screen; `accept` may rule
  // out a pair for an equation.
  std::optional<std::array<std::pair<int, int>, 5>> Plan(
      const std::function<bool(int k, int left, int right)>& accept = nullptr) const {
    return PlanPuzzle(Pool(), Results(), accept);
  }
  // The moves that fill equations [from, to) by the plan.
  static std::vector<Move> Moves(const std::array<std::pair<int, int>, 5>& plan, int from = 0, int to = 5) {
    std::vector<Move> m;
    for (int k = from; k < to; ++k) {
      m.push_back({PoolName(plan[size_t(k)].first), SlotName(2 * k)});
      m.push_back({PoolName(plan[size_t(k)].second), SlotName(2 * k + 1)});
    }
    return m;
  }
  void Solve() {
    const auto plan = Plan();
    ASSERT_TRUE(plan);
    Play(Moves(*plan));
  }
};

TEST(NumberPuzzle, AFreshBoardHasEmptySlotsAFullPoolAndTheClockAtZero) {
  Puzzle p;
  ASSERT_TRUE(p.Enter()) << p.h.Why();
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzle");
  EXPECT_EQ(p.h.TextOf("timetxt"), "0");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(p.h.TextOf(SlotName(i)), "");
    EXPECT_EQ(p.State(SlotName(i)), "default");
    EXPECT_EQ(p.State(PoolName(i)), "blue");
  }
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  // The pool holds the operands of the five results.
  EXPECT_TRUE(p.Plan());
}

TEST(NumberPuzzle, APickPulsesAndASecondPressSwapsWithAPop) {
  Puzzle p;
  p.Enter();
  p.h.Sounds();
  const std::string first = p.h.TextOf("Pool3");
  nb::GameObject* pool = p.h.driver().Find("Pool3");
  nb::GameObject* slot = p.h.driver().Find("Slot0");
  ASSERT_TRUE(p.h.Tap("Pool3"));
  EXPECT_EQ(p.h.Sounds(), std::vector<std::string>{"click"});
  p.h.Advance(0.6);
  EXPECT_NEAR(pool->transform.localScale.x, 0.9f, 0.02f);
  p.h.Advance(0.6);
  EXPECT_NEAR(pool->transform.localScale.x, 1.0f, 0.02f);
  // Pressing the picked button again does nothing at all.
  ASSERT_TRUE(p.h.Tap("Pool3"));
  EXPECT_TRUE(p.h.Sounds().empty());
  EXPECT_EQ(p.h.TextOf("Pool3"), first);

  // A swap into an empty slot moves the number and leaves the pool button empty.
  ASSERT_TRUE(p.h.Tap("Slot0"));
  EXPECT_EQ(p.h.Sounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(p.h.TextOf("Slot0"), first);
  EXPECT_EQ(p.h.TextOf("Pool3"), "");
  EXPECT_EQ(p.State("Slot0"), "blue");
  EXPECT_EQ(p.State("Pool3"), "default");
  EXPECT_LT(slot->transform.localScale.x, 0.5f);  // both pop from nothing
  EXPECT_LT(pool->transform.localScale.x, 0.5f);
  p.h.Advance(0.35);
  EXPECT_FLOAT_EQ(slot->transform.localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(pool->transform.localScale.x, 1.0f);

  // Two numbers swap too, and an empty slot can take a number back out of a slot.
  const std::string other = p.h.TextOf("Pool5");
  p.Swap("Slot0", "Pool5");
  EXPECT_EQ(p.h.TextOf("Slot0"), other);
  EXPECT_EQ(p.h.TextOf("Pool5"), first);
  p.Swap("Slot0", "Slot9");
  EXPECT_EQ(p.h.TextOf("Slot0"), "");
  EXPECT_EQ(p.h.TextOf("Slot9"), other);
  EXPECT_EQ(p.State("Slot0"), "default");
  EXPECT_EQ(p.State("Slot9"), "blue");
}

TEST(NumberPuzzle, TakingANumberOutOfARightEquationUnsolvesIt) {
  Puzzle p;
  p.Enter();
  const auto plan = p.Plan();
  ASSERT_TRUE(plan);
  p.Play(Puzzle::Moves(*plan, 0, 1));
  EXPECT_EQ(p.State("Slot0"), "right");
  EXPECT_EQ(p.State("Slot1"), "right");
  // Slot 0's number goes back to its now empty pool button.
  p.Swap("Slot0", PoolName(plan->at(0).first));
  EXPECT_EQ(p.State("Slot0"), "default");
  EXPECT_EQ(p.State("Slot1"), "blue");
  p.Play(Puzzle::Moves(*plan, 1, 5));
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzle");
  p.h.Advance(1.5);
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  p.Swap(PoolName(plan->at(0).first), "Slot0");
  EXPECT_EQ(p.State("Slot0"), "right");
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzleWinPanel");
}

TEST(NumberPuzzle, AWrongEquationShowsTheWrongPictureOnBothSlots) {
  Puzzle p;
  p.Enter();
  const auto plan = p.Plan();
  ASSERT_TRUE(plan);
  const auto [m, c] = plan->at(1);  // m − c with c below m: the other way round is wrong
  p.Swap(PoolName(c), "Slot2");
  EXPECT_EQ(p.State("Slot2"), "blue");
  p.Swap(PoolName(m), "Slot3");
  EXPECT_EQ(p.State("Slot2"), "wrong");
  EXPECT_EQ(p.State("Slot3"), "wrong");
  p.Swap("Slot2", "Slot3");
  EXPECT_EQ(p.State("Slot2"), "right");
  EXPECT_EQ(p.State("Slot3"), "right");
}

// Equation 3 drops the remainder: any pair whose whole-number quotient is the result is right.
// Deals differ by seed; the first seed whose pool holds such a pair with a remainder is used.
TEST(NumberPuzzle, DivisionDropsTheRemainder) {
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    test::HarnessOptions o;
    o.seed = seed;
    Puzzle p(o);
    p.Enter();
    const std::vector<int> pool = p.Pool();
    const int result = p.Results()[3];
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        const int x = pool[size_t(i)], y = pool[size_t(j)];
        if (i == j || x / y != result || x % y == 0) continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + std::to_string(x) + " / " + std::to_string(y));
        p.Swap(PoolName(i), "Slot6");
        p.Swap(PoolName(j), "Slot7");
        EXPECT_EQ(p.State("Slot6"), "right");
        EXPECT_EQ(p.State("Slot7"), "right");
        p.Swap("Slot6", "Slot7");  // y / x is 0, never a shown result
        EXPECT_EQ(p.State("Slot6"), "wrong");
        return;
      }
  }
  FAIL() << "no seed dealt a pair with a remainder";
}

// Any two numbers that satisfy an equation make it right, whichever were dealt for it: the
// addition and both multiplications are filled the other way round from a first plan.
TEST(NumberPuzzle, EquationsAreJudgedByTheirArithmeticOnly) {
  Puzzle p;
  p.Enter();
  const auto first = p.Plan();
  ASSERT_TRUE(first);
  const std::vector<int> pool = p.Pool();
  const auto [a, b] = first->at(0);
  ASSERT_NE(pool[size_t(a)], pool[size_t(b)]) << "this seed deals a + a: nothing to turn round";
  const auto turned = p.Plan([&](int k, int left, int right) {
    if (k != 0 && k != 2 && k != 4) return true;
    const auto [i, j] = first->at(size_t(k));
    return left == pool[size_t(j)] && right == pool[size_t(i)];
  });
  ASSERT_TRUE(turned);
  p.Play(Puzzle::Moves(*turned));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p.State(SlotName(i)), "right") << SlotName(i);
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzleWinPanel");
  p.h.Advance(1.1);
  EXPECT_TRUE(p.h.Visible("PuzzleWinpanel"));
}

TEST(NumberPuzzle, TheWinPanelFollowsTheSolveAfterOneSecondAndTheBoardFreezes) {
  Puzzle p;
  p.Enter();
  p.Solve();  // the last swap's pop took 0.35 s of the second
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzleWinPanel");
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  p.h.Sounds();
  // Frozen: pressing a button neither picks nor swaps.
  const std::string slot0 = p.h.TextOf("Slot0");
  ASSERT_TRUE(p.h.Tap("Slot0"));
  ASSERT_TRUE(p.h.Tap("Slot2"));
  EXPECT_EQ(p.h.TextOf("Slot0"), slot0);
  EXPECT_TRUE(p.h.Sounds().empty());
  p.h.Advance(0.5);
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  p.h.Advance(0.2);
  EXPECT_TRUE(p.h.Visible("PuzzleWinpanel"));
  EXPECT_EQ(p.h.Sounds(), std::vector<std::string>{"levelcomplete"});
}

TEST(NumberPuzzle, TheClockCountsWholeSecondsAndStartsAgainOnEachVisit) {
  Puzzle p;
  p.Enter();
  p.h.Advance(2.5);
  EXPECT_EQ(p.h.TextOf("timetxt"), "2");
  p.h.Advance(1.0);
  EXPECT_EQ(p.h.TextOf("timetxt"), "3");
  p.h.Back();
  p.h.Advance(5);
  ASSERT_TRUE(p.h.Tap("EnterPuzzleGame"));
  EXPECT_EQ(p.h.TextOf("timetxt"), "0");
  p.h.Advance(1.1);
  EXPECT_EQ(p.h.TextOf("timetxt"), "1");
}

// The score is the clock at its first tick after the solve; only a faster solve replaces the best.
TEST(NumberPuzzle, TheBestTimeIsTheFewestSeconds) {
  Puzzle p;
  p.Enter();
  EXPECT_EQ(p.h.Pref("PBestScore"), "");
  struct Round {
    double idle;  // seconds spent before moving
    bool becomesBest;
  };
  const Round rounds[] = {{10, true}, {30, false}, {0, true}};
  int best = 0;
  for (const Round& r : rounds) {
    SCOPED_TRACE("idle " + std::to_string(r.idle));
    p.h.Advance(r.idle);
    p.Solve();
    p.h.Advance(1.5);
    ASSERT_TRUE(p.h.Visible("PuzzleWinpanel"));
    const std::string seconds = p.h.TextOf("timetxt");
    const int score = std::stoi(seconds);
    EXPECT_GE(score, int(r.idle));
    EXPECT_EQ(p.h.TextOf("Score"), "Score = " + seconds);
    if (r.becomesBest) best = score;
    EXPECT_EQ(p.h.Pref("PBestScore"), std::to_string(best));
    EXPECT_EQ(p.h.TextOf("BestScore"), "Best Score = " + std::to_string(best));
    // The clock stopped at the score.
    p.h.Advance(3);
    EXPECT_EQ(p.h.TextOf("timetxt"), seconds);
    p.h.Sounds();
    ASSERT_TRUE(p.h.Tap("Restart")) << p.h.Why();
    EXPECT_EQ(p.h.Sounds(), std::vector<std::string>{"click"});
    EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzle");
    EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
    EXPECT_EQ(p.h.TextOf("timetxt"), "0");
    EXPECT_EQ(p.h.TextOf("Slot0"), "");
  }
}

TEST(NumberPuzzle, TheBackKeyLeavesTheBoardAndTheWinPanelForTheHub) {
  Puzzle p;
  p.Enter();
  p.Swap("Pool1", "Slot0");
  p.h.Back();
  EXPECT_EQ(p.h.Panel(), "MoreGamesHomePanel");
  EXPECT_FALSE(p.h.Visible("PuzzleCanvas"));
  EXPECT_TRUE(p.h.Visible("MoreGamesHomePanel"));
  // Coming back deals a new puzzle.
  ASSERT_TRUE(p.h.Tap("EnterPuzzleGame"));
  EXPECT_EQ(p.h.TextOf("Slot0"), "");
  p.Solve();
  p.h.Advance(1.5);
  ASSERT_TRUE(p.h.Visible("PuzzleWinpanel"));
  p.h.Back();
  EXPECT_EQ(p.h.Panel(), "MoreGamesHomePanel");
  EXPECT_FALSE(p.h.Visible("PuzzleCanvas"));
  ASSERT_TRUE(p.h.Tap("EnterPuzzleGame"));
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  EXPECT_EQ(p.h.TextOf("timetxt"), "0");
}

// Leaving during the second between the solve and the panel: the panel never shows up later.
TEST(NumberPuzzle, LeavingBeforeTheWinPanelShowsCancelsIt) {
  Puzzle p;
  p.Enter();
  p.Solve();
  p.h.Back();
  p.h.Advance(2);
  EXPECT_EQ(p.h.Panel(), "MoreGamesHomePanel");
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  p.h.Sounds();
  ASSERT_TRUE(p.h.Tap("EnterPuzzleGame"));
  p.h.Advance(2);
  EXPECT_FALSE(p.h.Visible("PuzzleWinpanel"));
  EXPECT_EQ(p.h.Panel(), "MoreGamesPuzzle");
}

}  // namespace
