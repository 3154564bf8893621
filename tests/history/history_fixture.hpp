// What the history tests share: a quiet log whose warnings they count, UTC times, games made
// from a line of marks, and a second connection to look at a database file from outside.
#pragma once
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "history/sqlite.hpp"
#include "platform/base/log.hpp"
#include "progress/history_rows.hpp"

namespace test {

struct QuietLog : nb::Log {
  QuietLog() { SetEcho(false); }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> found;
    for (const nb::LogLine& l : Lines())
      if (l.level != nb::LogLevel::Debug && l.level != nb::LogLevel::Info) found.push_back(l.text);
    return found;
  }
};

inline std::int64_t UtcTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return std::int64_t(::timegm(&t));
}

// One answer per mark, 'R' right and 'W' wrong, question i being (i + 1) op 2.
inline history::GameRow MarkedGame(std::int64_t profile, const std::string& module, const std::string& difficulty,
                                   std::int64_t startedAt, double seconds, const std::string& marks) {
  history::GameRow g;
  g.profile = profile;
  g.module = module;
  g.mode = "Quiz";
  g.difficulty = difficulty;
  g.startedAt = startedAt;
  g.seconds = seconds;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    history::AnswerRow a;
    a.operand1 = int(i) + 1;
    a.operand2 = 2;
    a.operation = module.substr(0, 3);
    a.expected = a.operand1 + 2;
    a.correct = marks[i] == 'R';
    a.given = a.correct ? a.expected : a.expected + 1;
    a.seconds = 1.5;
    g.answers.push_back(a);
  }
  return g;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An integer answer of one SQL query on a second connection to the file.
inline std::int64_t Ask(const std::string& path, const std::string& sql) {
  history::Connection db(path);
  history::Statement s(db, sql);
  return s.Step() ? s.Int(0) : -1;
}

}  // namespace test
