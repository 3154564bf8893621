/*
 * Generates invented game histories by plain arithmetic on the day, a running counter and fixed
 * tables, with no random numbers, so equal inputs give equal rows. SampleNamed picks the
 * generator. The month and the year build ten-answer games through Game and Question, varying
 * module, level, mode and accuracy; the mastery sample writes one-answer games from a table of
 * facts instead. Nothing here touches a store: the rows are returned without ids for the caller to
 * record.
 */
#include "keeping/sample_history.hpp"

#include <array>
#include <string>

namespace keeping {

namespace {

constexpr std::int64_t kDay = 86400;

struct ModuleSample {
  const char* module;  // the stored module name
  const char* operation;
};

// The order matters: the counter modulo 5 picks the module, and in SampleMonth it also sets that
// module's starting accuracy and pace.
constexpr std::array<ModuleSample, 5> kModules{{
    {"Addition", "+"},
    {"Substraction", "-"},
    {"Multiplication", "x"},
    {"Division", ":"},
    {"Root", "sqrt"},
}};
constexpr std::array<const char*, 3> kLevels{"Easy", "Medium", "Hard"};
constexpr std::array<const char*, 3> kModes{"Quiz", "Test", "Play"};

// One question of a module's tables to ten, picked by the pair (a, b) in 1..10.
history::AnswerRow Question(const ModuleSample& m, int a, int b, bool right, double seconds) {
  // Subtraction, division and roots are built backwards from the answer a, so results stay whole
  // and never negative. With a = 3 and b = 4 the questions are 7 - 4, 12 : 4 and the root of 9,
  // each expecting 3.
  history::AnswerRow q;
  q.operation = m.operation;
  const std::string op = m.operation;
  if (op == "+") {
    q.operand1 = a, q.operand2 = b, q.expected = a + b;
  } else if (op == "-") {
    q.operand1 = a + b, q.operand2 = b, q.expected = a;
  } else if (op == "x") {
    q.operand1 = a, q.operand2 = b, q.expected = a * b;
  } else if (op == ":") {
    q.operand1 = a * b, q.operand2 = b, q.expected = a;
  } else {
    q.operand1 = a * a, q.operand2 = 0, q.expected = a;  // kept as asked: the number under the root
  }
  q.correct = right;
  // One above the expected number, so a wrong answer can never match it.
  q.given = right ? q.expected : q.expected + 1;
  q.seconds = seconds;
  return q;
}

// A game whose answers are right `rightOfTen` times in ten, the slips spread by `salt`.
history::GameRow Game(std::int64_t profile, const ModuleSample& m, const char* level, const char* mode,
                      std::int64_t startedAt, int rightOfTen, int salt, int factSpread) {
  history::GameRow g;
  g.profile = profile;
  g.module = m.module;
  g.mode = mode;
  g.difficulty = level;
  g.startedAt = startedAt;
  double total = 0;
  for (int i = 0; i < 10; ++i) {
    // 7 and 10 share no factor, so with a factSpread of 10 the ten questions use each a from 1 to
    // 10 once; b does the same with its step of 3.
    const int a = (salt * 3 + i * 7) % factSpread + 1;
    const int b = (salt + i * 3) % 10 + 1;
    // The step of 3 visits each remainder from 0 to 9 once, so exactly rightOfTen answers are
    // right, and salt only moves where the slips fall. With salt 0 and rightOfTen 4, questions 0,
    // 1, 4 and 7 are right.
    const bool right = (salt * 7 + i * 3) % 10 < rightOfTen;
    const double seconds = 2.0 + double((salt + i) % 5) * 0.8;
    total += seconds;
    g.answers.push_back(Question(m, a, b, right, seconds));
  }
  // The five answer times, 2.0 to 5.2 seconds, come up twice each and add up to 36, so a game
  // lasts 40 seconds.
  g.seconds = total + 4;
  return g;
}

// Midnight UTC, not local midnight: 200000 gives 172800.
std::int64_t DayStart(std::int64_t now) { return now - now % kDay; }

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

// Powers and roots both fall through to Root.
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
    // Counts up in whole numbers, avoiding floating-point rounding: 121 gives 11, and a non-square
    // would round down.
    int r = 0;
    while ((r + 1) * (r + 1) <= f.operand1) ++r;
    return r;
  }
  // Any other operation is taken as a power: 3 and 3 give 27.
  int p = 1;
  for (int i = 0; i < f.operand2; ++i) p *= f.operand1;
  return p;
}

}  // namespace

// Walks 31 days from oldest to today, skipping 3, 10, 17 and 24 days ago, with one to three games
// on the others. That makes 54 games, or 53 when today's single game at 15:00 UTC has not yet
// passed.
std::vector<history::GameRow> SampleMonth(std::int64_t profile, std::int64_t now) {
  std::vector<history::GameRow> games;
  const std::int64_t today = DayStart(now);
  int salt = 0;
  for (int daysAgo = 30; daysAgo >= 0; --daysAgo) {
    if (daysAgo % 7 == 3) continue;  // a day off each week
    const int dayOfMonth = 30 - daysAgo;
    const int count = 1 + dayOfMonth % 3;
    for (int n = 0; n < count; ++n, ++salt) {
      const ModuleSample& m = kModules[size_t(salt % 5)];
      // Easy up to day 15, Medium from day 16; from day 28 games with an odd salt are Hard. The
      // index therefore stays within 0 to 2.
      const char* level = kLevels[size_t(dayOfMonth >= 16 ? 1 : 0) + (dayOfMonth >= 28 && salt % 2 ? 1 : 0)];
      // Each module climbs at its own pace: from 4-6 right in ten to 8-10 by the month's end.
      const int start = 4 + salt % 5 % 3;
      // Whole-number division raises the score in steps. Substraction, at salt % 5 = 1, starts at
      // 5 and gains 4 over the month: 7 on day 15, 9 on day 30.
      const int right = start + (dayOfMonth * (3 + salt % 5 % 2)) / 30;
      const std::int64_t at = today - daysAgo * kDay + 15 * 3600 + n * 1800;
      if (at >= now) continue;  // nothing in the future, however early today is
      games.push_back(Game(profile, m, level, kModes[size_t(salt % 3)], at, right > 10 ? 10 : right, salt, 10));
    }
  }
  return games;
}

std::vector<history::GameRow> SampleYear(std::int64_t profile, std::int64_t now) {
  constexpr int kGames = 10000;
  std::vector<history::GameRow> games;
  games.reserve(kGames);
  const std::int64_t first = now - 365 * kDay;
  for (int n = 0; n < kGames; ++n) {
    const ModuleSample& m = kModules[size_t(n % 5)];
    // Multiplying before dividing keeps the 3153.6-second spacing from drifting, and the 64-bit
    // type is needed because the product passes 300 billion. The last game lands 3154 seconds
    // before now.
    const std::int64_t at = first + std::int64_t(n) * 365 * kDay / kGames;
    // The level changes after each round of five modules, so every module meets every level.
    // Accuracy rises by one each 2,000 games, from 5 to 9 right in ten.
    games.push_back(Game(profile, m, kLevels[size_t(n / 5 % 3)], kModes[size_t(n % 3)], at, 5 + n * 5 / kGames, n, 10));
  }
  return games;
}

std::vector<history::GameRow> SampleMastery(std::int64_t profile, std::int64_t now) {
  std::vector<history::GameRow> games;
  for (const SampleFact& f : Samples()) {
    const int n = int(f.oldestFirst.size());
    for (int i = 0; i < n; ++i) {
      history::GameRow game;
      game.profile = profile;
      game.module = ModuleOf(f.operation);
      game.mode = "Practice";
      game.difficulty = "Easy";
      // The newest answer falls daysAgo days back and earlier ones two days apart: four answers
      // with daysAgo 20 land 26, 24, 22 and 20 days ago. Going oldest first within a fact matters,
      // because the answers_by_fact index orders a fact's answers by game id, not by time.
      game.startedAt = now - (std::int64_t(f.daysAgo) + 2 * std::int64_t(n - 1 - i)) * kDay;
      game.seconds = 4;
      history::AnswerRow answer;
      answer.operand1 = f.operand1;
      answer.operand2 = f.operand2;
      answer.operation = f.operation;
      answer.expected = ResultOf(f);
      answer.correct = f.oldestFirst[size_t(i)];
      answer.given = answer.correct ? answer.expected : answer.expected + 1;
      answer.seconds = 4;
      game.answers.push_back(answer);
      games.push_back(std::move(game));
    }
  }
  return games;
}

std::vector<history::GameRow> SampleNamed(const std::string& name, std::int64_t profile, std::int64_t now) {
  if (name == "month") return SampleMonth(profile, now);
  if (name == "year") return SampleYear(profile, now);
  if (name == "mastery") return SampleMastery(profile, now);
  // Seed reads an empty list as an unknown sample and stops before deleting anything.
  return {};
}

}  // namespace keeping
