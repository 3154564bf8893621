// CSV as RFC 4180 writes it: cells joined by commas, lines ended by CRLF, a cell holding a comma,
// a quote, CR or LF put in quotes with its quotes doubled. A cell that a spreadsheet would run as
// a formula (it starts with = + - @, a tab or CR) is prefixed with ' first, so it stays text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace history {

std::string CsvCell(std::string_view text);
void AppendCsvCell(std::string& out, std::string_view text);
void AppendCsvLine(std::string& out, const std::vector<std::string>& cells);

// The history export's own cells, the same from every store: its header, a time as
// "YYYY-MM-DDTHH:MM:SSZ" and seconds to the millisecond.
const std::vector<std::string>& HistoryCsvHeader();
std::string CsvUtcTime(std::int64_t unixSeconds);
std::string CsvSeconds(double seconds);

}  // namespace history
