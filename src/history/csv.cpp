/*
 * Builds CSV text by appending to one string, quoting a cell only when a comma, quote or line
 * break demands it; lines end in CRLF.
 */
#include "history/csv.hpp"

namespace history {

void AppendCsvCell(std::string& out, std::string_view text) {
  // A leading apostrophe makes spreadsheets take such a cell as text: =1+1 is written as '=1+1.
  const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) out += '\'';
    out += text;
    return;
  }
  out += '"';
  if (formula) out += '\'';
  for (char c : text) {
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
  out += "\r\n";
}

}  // namespace history
