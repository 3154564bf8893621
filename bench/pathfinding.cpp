// Grid A* of the Pelinor library against the Boost Graph Library's astar_search on the same
// grids: 64², 256² and 1024² cells, 30 % random walls, eight neighbours with step costs 10 / 14
// and the same octile heuristic, from corner to corner. Both searches must find the same path
// cost. Each size is timed in repeated runs shuffled together; the rows at the end judge the
// median of ours against the median of Boost's in the same run (budget: at most half its time).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gbench_rows.hpp"
#include "utilities/path_finding/path_search.hpp"

namespace {

using namespace Pelinor::Utilities::Scripts::Algorithms::AStarPathfinding;

// Both searchers read this one grid; start and target use the same index as walkable, so at side
// 64 the cell (2, 5) is 2 * 64 + 5 = 133.
struct Level {
  int side = 0;
  std::vector<bool> walkable;  // x * side + y
  int start = 0, target = 0;
};

// Corner to corner; reseeds until the two corners are connected.
Level MakeLevel(int side) {
  for (std::uint32_t seed = 1;; ++seed) {
    // The seed depends only on the attempt and the side, so every run of the program searches the
    // same walls.
    std::mt19937 rng(seed * 7919u + std::uint32_t(side));
    std::bernoulli_distribution wall(0.30);
    Level level{side, std::vector<bool>(std::size_t(side) * std::size_t(side)), 0, side * side - 1};
    for (std::size_t i = 0; i < level.walkable.size(); ++i) level.walkable[i] = !wall(rng);
    // The corners are opened after the random fill, since a wall on either would leave no path to
    // find.
    level.walkable[std::size_t(level.start)] = level.walkable[std::size_t(level.target)] = true;
    NodeGrid grid;
    grid.Assign(side, side, level.walkable);
    PathSearch search;
    if (search.FindPath(grid, grid(0, 0), grid(side - 1, side - 1))) return level;
  }
}

// ---- ours ----

struct Ours {
  // Built once from the level and reused by each Run, so the cost of filling the grid stays out of
  // the timed loop.
  NodeGrid grid;
  PathSearch search;
  explicit Ours(const Level& level) { grid.Assign(level.side, level.side, level.walkable); }
  int Run(const Level& level) {
    Node& start = grid(level.start / level.side, level.start % level.side);
    Node& target = grid(level.target / level.side, level.target % level.side);
    // The path cost is read from the target node after the search; -1 stands for no path.
    return search.FindPath(grid, start, target) ? target.GCost : -1;
  }
};

// ---- Boost ----

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Thrown to leave astar_search at the goal, because the library's loop otherwise goes on until its
// queue is empty.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
 public:
  explicit GoalVisitor(Vertex goal) : goal_(goal) {}
  // Called as a vertex leaves the queue. The octile heuristic is consistent with the 10 / 14
  // steps, so the goal's distance is final by then.
  void examine_vertex(Vertex u, const Graph&) const {
    if (u == goal_) throw FoundGoal{};
  }

 private:
  Vertex goal_;
};

class Octile : public boost::astar_heuristic<Graph, int> {
 public:
  Octile(int side, Vertex goal) : side_(side), gx_(int(goal) / side), gy_(int(goal) % side) {}
  int operator()(Vertex v) const {
    const int dx = std::abs(int(v) / side_ - gx_), dy = std::abs(int(v) % side_ - gy_);
    // The shorter axis is covered by diagonal steps and the rest by straight ones: dx = 5, dy = 3
    // gives 14 * 3 + 10 * 2 = 62.
    return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
  }

 private:
  int side_, gx_, gy_;
};

struct WithBoost {
  Graph graph;
  std::vector<Vertex> predecessor;
  std::vector<int> distance;
  explicit WithBoost(const Level& level) : graph(std::size_t(level.side) * std::size_t(level.side)) {
    const int n = level.side;
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        if (!level.walkable[std::size_t(x * n + y)]) continue;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const int nx = x + dx, ny = y + dy;
            // Diagonals are kept even between two walls; only the cell stepped onto has to be
            // open.
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
            if (!level.walkable[std::size_t(nx * n + ny)]) continue;
            // Edges are directed, and each open cell adds its own outgoing ones, so a pair of
            // neighbours ends up joined both ways.
            boost::add_edge(Vertex(x * n + y), Vertex(nx * n + ny), (dx != 0 && dy != 0) ? 14 : 10, graph);
          }
      }
    // With vecS a vertex is its cell index, so plain arrays with a slot per vertex serve as the
    // maps.
    predecessor.resize(boost::num_vertices(graph));
    distance.resize(boost::num_vertices(graph));
  }
  int Run(const Level& level) {
    const Vertex goal = Vertex(level.target);
    try {
      // This overload resets the distances and predecessors itself, so repeated runs start afresh.
      boost::astar_search(
          graph, Vertex(level.start), Octile(level.side, goal),
          boost::predecessor_map(&predecessor[0]).distance_map(&distance[0]).visitor(GoalVisitor(goal)));
    } catch (const FoundGoal&) {
      return distance[goal];
    }
    return -1;
  }
};

// Makes each size's level on first use. References into a std::map survive later insertions, so
// callers may hold on to the result.
const Level& LevelOf(int side) {
  static std::map<int, Level> levels;
  auto it = levels.find(side);
  if (it == levels.end()) it = levels.emplace(side, MakeLevel(side)).first;
  return it->second;
}

// Runs both searchers once per size, outside the timing, and caches the agreed cost, or -1 on a
// mismatch so that both benchmarks of that size are skipped.
int ExpectedCost(int side) {
  static std::map<int, int> costs;
  auto it = costs.find(side);
  if (it == costs.end()) {
    Ours ours(LevelOf(side));
    WithBoost boost(LevelOf(side));
    const int a = ours.Run(LevelOf(side)), b = boost.Run(LevelOf(side));
    it = costs.emplace(side, a == b ? a : -1).first;
    std::printf("grid %d x %d: path cost ours %d, Boost %d%s\n", side, side, a, b, a == b ? "" : "  MISMATCH");
  }
  return it->second;
}

template <class Searcher>
void BM_Search(benchmark::State& state) {
  const int side = int(state.range(0));
  const Level& level = LevelOf(side);
  const int expected = ExpectedCost(side);
  if (expected < 0) {
    state.SkipWithError("path costs differ");
    return;
  }
  // Built before the loop: Boost's graph construction is not timed, just as our grid's is not.
  Searcher searcher(level);
  for (auto _ : state) {
    const int cost = searcher.Run(level);
    benchmark::DoNotOptimize(cost);
    if (cost != expected) {
      state.SkipWithError("path cost changed between runs");
      break;
    }
  }
  state.counters["cost"] = expected;
}

void BM_PelinorAStar(benchmark::State& state) { BM_Search<Ours>(state); }
void BM_BoostAStar(benchmark::State& state) { BM_Search<WithBoost>(state); }
// The unit must match the "us" of the rows in main, as the reporter keeps times in the benchmark's
// own unit.
BENCHMARK(BM_PelinorAStar)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAStar)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::RepetitionReporter reporter;
  if (!bench::RunRepeated(argc, argv, reporter)) return 2;
  std::vector<bench::Row> rows;
  for (int side : {64, 256, 1024}) {
    std::string suffix(1, '/');  // built by appending: g++ 12 warns falsely on "/" + to_string
    suffix += std::to_string(side);
    // The suffix completes the reporter's key, such as "BM_BoostAStar/256".
    bench::Row r{"A* corner to corner, " + std::to_string(side) + "^2 grid, ours / Boost",
                 "us",
                 reporter.Of("BM_PelinorAStar" + suffix),
                 reporter.Of("BM_BoostAStar" + suffix),
                 "<= 0.50x",
                 {},
                 1};
    // With Boost at 1000 us, a median of 500 us still passes and 501 us does not.
    r.verdict = bench::Judge(r.ours.median <= 0.5 * r.floor->median);
    rows.push_back(r);
  }
  bench::PrintRows(rows);
  return 0;
}
