/*
 * Quotes cells, joins them into lines, and formats times and seconds as text for the history
 * export.
 */
#include "progress/csv.hpp"

#include <cstdio>
#include <ctime>

namespace history {

void AppendCsvCell(std::string& out, std::string_view text) {
  const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) out += '\'';
    out += text;
    return;
  }
  out += '"';
  // The mark goes inside the quotes: =1,2 is written as "'=1,2".
  if (formula) out += '\'';
  for (char c : text) {
    // A quote is written twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvCell(std::string_view text) {
  std::string cell;
  AppendCsvCell(cell, text);
  return cell;
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvCell(out, cells[i]);
  }
  // Ends the last line too, so lines can be appended one after another.
  out += "\r\n";
}

const std::vector<std::string>& HistoryCsvHeader() {
  // A row must keep this order: seven cells about the game, then eight about one answer.
  static const std::vector<std::string> kHeader = {
      "profile",  "game",      "started_at_utc", "module", "mode",     "difficulty", "game_seconds",  "question",
      "operand1", "operation", "operand2",       "given",  "expected", "correct",    "answer_seconds"};
  return kHeader;
}

std::string CsvUtcTime(std::int64_t unixSeconds) {
  const std::time_t t = std::time_t(unixSeconds);
  std::tm utc{};
  ::gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string CsvSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace history
