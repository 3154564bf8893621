/*
 * Writes made-up past games from a fixed table of arithmetic facts. AddSamplePlay turns each
 * answer of each fact into a game of its own with one answer row, using the operation sign to
 * choose the module and work out the result. The check for earlier games has to come before the
 * first write, since a single recorded game is enough to stop the run.
 */
#include "keeping/sample_play.hpp"

#include <string>
#include <vector>

#include "keeping/history_keeper.hpp"

namespace keeping {

namespace {

struct SampleFact {
  const char* operation;  // as the history writes it
  int operand1, operand2;
  std::vector<bool> oldestFirst;  // right or wrong, one game every two days
  int daysAgo;                    // when the newest answer was given
};

// Known: the newest answers right; shaky: a slip among them or once only; the rest never seen.
const std::vector<SampleFact>& Samples() {
  static const std::vector<SampleFact> kSamples{
      {"x", 7, 1, {true, true, true}, 1},
      {"x", 7, 2, {true, true, true}, 1},
      {"x", 7, 3, {false, true, true}, 2},
      {"x", 7, 4, {true, true}, 3},
      {"x", 7, 5, {true, false}, 1},
      {"x", 7, 6, {true}, 4},
      {"x", 7, 8, {true, false, false}, 2},
      {"x", 7, 9, {false, true, true, true}, 20},
      {"x", 3, 4, {true, true, true}, 2},
      {"x", 9, 6, {false}, 5},
      {":", 21, 7, {true, true, true}, 2},
      {":", 56, 7, {false, true}, 3},
      {"^", 3, 2, {true, true}, 1},
      {"^", 3, 3, {true, false}, 2},
      {"sqrt", 121, 0, {true, true, true}, 1},
      {"sqrt", 144, 0, {false}, 3},
  };
  return kSamples;
}

// Powers and square roots share a module: "^" and "sqrt" both fall through to the last line.
const char* ModuleOf(const std::string& operation) {
  if (operation == "x") return "Multiplication";
  if (operation == ":") return "Division";
  return "Root";
}

int ResultOf(const SampleFact& f) {
  const std::string op = f.operation;
  if (op == "x") return f.operand1 * f.operand2;
  if (op == ":") return f.operand1 / f.operand2;
  if (op == "sqrt") {
    // Counts up to the largest whole r whose square still fits, so 121 gives 11; operand2 plays no
    // part.
    int r = 0;
    while ((r + 1) * (r + 1) <= f.operand1) ++r;
    return r;
  }
  int p = 1;
  for (int i = 0; i < f.operand2; ++i) p *= f.operand1;
  return p;
}

}  // namespace

void AddSamplePlay(HistoryKeeper& keeper, std::int64_t now) {
  const auto child = keeper.CurrentProfile();
  if (!child || !keeper.Store().RecentGames(*child, 1).empty()) return;
  constexpr std::int64_t kDay = 86400;
  for (const SampleFact& f : Samples()) {
    const int n = int(f.oldestFirst.size());
    for (int i = 0; i < n; ++i) {
      history::GameRow game;
      game.profile = *child;
      game.module = ModuleOf(f.operation);
      game.mode = "Practice";
      game.difficulty = "Easy";
      // 7 x 3 has three answers and daysAgo 2, so its games fall 6, 4 and 2 days before now.
      game.startedAt = now - (std::int64_t(f.daysAgo) + 2 * std::int64_t(n - 1 - i)) * kDay;
      game.seconds = 4;
      history::AnswerRow answer;
      answer.operand1 = f.operand1;
      answer.operand2 = f.operand2;
      answer.operation = f.operation;
      answer.expected = ResultOf(f);
      answer.correct = f.oldestFirst[size_t(i)];
      // A slip is stored as one above the result: 7 x 5 answered wrong gives 36, which can't equal
      // the expected 35.
      answer.given = answer.correct ? answer.expected : answer.expected + 1;
      answer.seconds = 4;
      game.answers.push_back(answer);
      keeper.Store().RecordGame(game);
    }
  }
}

}  // namespace keeping
