// What the history store takes and gives back: plain values, no database types.
// Times are Unix seconds (UTC), durations seconds. Module, mode, difficulty and operation are
// the caller's own names ("Multiplication", "Quiz", "Easy", "x"); the store only compares them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace history {

struct ProfileRow {
  std::int64_t id = 0;
  std::string name;
  std::string picture;  // the name of one of the game's own pictures
};

// One question as it was answered. A fact is (operand1, operation, operand2); an operation of
// one operand (a square root) leaves operand2 at 0.
struct AnswerRow {
  int operand1 = 0;
  int operand2 = 0;
  std::string operation;
  std::optional<int> given;  // nothing when the child gave no number (time ran out, true / false)
  int expected = 0;
  bool correct = false;
  double seconds = 0;  // from the question shown to the answer
};

struct GameRow {
  std::int64_t id = 0;  // given by the store; RecordGame ignores it
  std::int64_t profile = 0;
  std::string module;
  std::string mode;
  std::string difficulty;
  std::int64_t startedAt = 0;
  double seconds = 0;
  std::vector<AnswerRow> answers;  // in the order asked: the vector index is the question's index
};

// [from, to) in Unix seconds, bucketed into the caller's local days: utcOffsetSeconds is added
// to each time before its date is taken (the device's offset, +3600 for UTC+1).
struct Period {
  std::int64_t from = 0;
  std::int64_t to = 0;
  int utcOffsetSeconds = 0;
};

// Games and time played in one day, or in one week (Monday to Sunday).
struct PlayTotals {
  std::string start;  // the day, or the week's Monday, as "YYYY-MM-DD"
  int games = 0;
  double seconds = 0;
};

struct WeekAccuracy {
  std::string week;  // the week's Monday, "YYYY-MM-DD"
  std::string module;
  std::string difficulty;
  int answers = 0;
  int correct = 0;
};

// A child's latest answers to one fact; a fact never answered has no row.
struct FactRecord {
  int operand1 = 0;
  int operand2 = 0;
  std::vector<bool> recent;   // right or wrong, newest first, at most the number asked for
  std::int64_t lastSeen = 0;  // when the game of the newest answer started
};

}  // namespace history
