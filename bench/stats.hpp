// What every benchmark's verdict stands on: the median of repeated runs with their spread, and
// one "row" line per figure (tab-separated: figure, ours, floor, ratio, spread, budget, verdict)
// that scripts/bench.sh gathers from all the programs into one table. A verdict is never taken
// from one run: callers pass every repetition and the row judges the median.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The q-quantile (0..1) by linear interpolation between the sorted samples; NaN when empty.
inline double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return std::nan("");
  std::sort(v.begin(), v.end());
  const double at = std::clamp(q, 0.0, 1.0) * double(v.size() - 1);
  const std::size_t lo = std::size_t(std::floor(at));
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

struct Summary {
  double median = std::nan(""), min = std::nan(""), max = std::nan("");
  std::size_t n = 0;
};

inline Summary Summarise(const std::vector<double>& v) {
  Summary s;
  s.n = v.size();
  if (v.empty()) return s;
  s.median = Quantile(v, 0.5);
  s.min = *std::min_element(v.begin(), v.end());
  s.max = *std::max_element(v.begin(), v.end());
  return s;
}

enum class Verdict { Unjudged, Pass, Fail };

inline Verdict Judge(bool pass) { return pass ? Verdict::Pass : Verdict::Fail; }

struct Row {
  std::string figure;  // what is measured, with the number of runs behind it
  std::string unit;    // "ms", "MiB", "%", "us", ""
  Summary ours;
  std::optional<Summary> floor;  // the baseline measured in the same run, when there is one
  std::string budget;            // "" when the figure has none
  Verdict verdict = Verdict::Unjudged;
  int decimals = 1;
};

inline std::string Fixed(double v, int decimals) {
  if (std::isnan(v)) return "-";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// The row line bench.sh reads; the same cells the program's own table shows.
inline std::string RowLine(const Row& r) {
  const auto value = [&](const Summary& s) {
    return Fixed(s.median, r.decimals) + (r.unit.empty() ? "" : " " + r.unit);
  };
  const auto range = [&](const Summary& s) { return Fixed(s.min, r.decimals) + ".." + Fixed(s.max, r.decimals); };
  std::string ratio = "-", spread = range(r.ours);
  if (r.floor) {
    if (r.floor->median > 0 && !std::isnan(r.ours.median)) ratio = Fixed(r.ours.median / r.floor->median, 2) + "x";
    spread += " / " + range(*r.floor);
  }
  const char* verdict = r.verdict == Verdict::Pass ? "pass" : r.verdict == Verdict::Fail ? "FAIL" : "-";
  return "row\t" + r.figure + "\t" + value(r.ours) + "\t" + (r.floor ? value(*r.floor) : "-") + "\t" + ratio + "\t" +
         spread + "\t" + (r.budget.empty() ? "-" : r.budget) + "\t" + verdict;
}

inline void PrintRows(const std::vector<Row>& rows) {
  std::printf("\nfigure | ours | floor | ratio | spread (min..max, ours / floor) | budget | verdict\n");
  for (const Row& r : rows) std::printf("%s\n", RowLine(r).c_str());
}

}  // namespace bench
