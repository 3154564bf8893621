// Google Benchmark programs whose verdicts stand on more than one run: every benchmark is
// repeated (7 times unless the command line says otherwise) with the repetitions of all the
// program's benchmarks shuffled together (random interleaving), so a busy moment slows each of
// them alike. The reporter keeps every repetition's time; rows are built from their medians and
// spread (stats.hpp), and the console shows only the aggregates.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "stats.hpp"

namespace bench {

class RepetitionReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> aggregates;
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate)
        aggregates.push_back(r);
      else if (!r.error_occurred)
        times_[NameOf(r)].push_back(r.GetAdjustedRealTime());
    }
    if (!aggregates.empty()) ConsoleReporter::ReportRuns(aggregates);
  }
  // Every repetition's real time of one benchmark ("BM_Name/64"), in its own time unit.
  std::vector<double> Times(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? std::vector<double>{} : it->second;
  }
  Summary Of(const std::string& name) const { return Summarise(Times(name)); }

 private:
  // The function and its arguments, without the fixed iterations or repetitions that the
  // benchmark's registration may add to its name.
  static std::string NameOf(const Run& r) {
    return r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
  }
  std::map<std::string, std::vector<double>> times_;
};

// Initialises Google Benchmark with the repetition defaults in front of the user's own flags
// (a later flag wins) and runs every benchmark. False when a flag was not understood.
inline bool RunRepeated(int argc, char** argv, RepetitionReporter& reporter, int repetitions = 7) {
  std::vector<std::string> args = {argv[0], "--benchmark_repetitions=" + std::to_string(repetitions),
                                   "--benchmark_enable_random_interleaving=true"};
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  std::vector<char*> ptrs;
  for (std::string& a : args) ptrs.push_back(a.data());
  int count = int(ptrs.size());
  benchmark::Initialize(&count, ptrs.data());
  if (benchmark::ReportUnrecognizedArguments(count, ptrs.data())) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace bench
