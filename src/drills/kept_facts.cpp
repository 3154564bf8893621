/*
 * Reads the current child's answers through a chain of optional pieces, where a gap at any link
 * gives an empty list. ReviewModeOf calls ReviewFactsOf for each Practice mode, and that calls
 * KeptFactsOf, so each such mode costs a store query.
 */
#include "drills/kept_facts.hpp"

#include "platform/runtime/runtime.hpp"
#include "progress/history_view.hpp"
#include "progress/mastery.hpp"

namespace drills {

std::vector<history::FactRecord> KeptFactsOf(const nb::Runtime& rt, Operation op) {
  const auto* kept = rt.Service<progress::KeptHistory>();
  if (!kept || !kept->open || !kept->currentProfile) return {};
  const std::optional<std::int64_t> profile = kept->currentProfile();
  if (!profile) return {};
  progress::HistoryQueries* store = kept->open();
  if (!store) return {};
  return store->LastAnswersPerFact(*profile, OperationName(op), progress::kAnswersRead);
}

std::vector<Fact> ReviewFactsOf(const nb::Runtime& rt, Operation op, std::int64_t now, std::size_t most) {
  std::vector<Fact> out;
  for (const history::FactRecord& f : progress::ReviewOrder(KeptFactsOf(rt, op), now, most))
    out.push_back({op, f.operand1, f.operand2});
  return out;
}

const ModeRow* ReviewModeOf(const nb::Runtime& rt, const ModuleRow& module, std::int64_t now) {
  const ModeRow* best = nullptr;
  std::size_t most = 0;
  for (const ModeRow& mode : module.modes) {
    if (mode.mode != Mode::Practice) continue;
    // The default limit of ten applies here, so modes with 12 and 30 facts waiting tie at 10 and
    // the earlier one stays.
    const std::size_t n = ReviewFactsOf(rt, mode.operation, now).size();
    // The first Practice mode is taken even with no facts to review.
    if (!best || n > most) {
      best = &mode;
      most = n;
    }
  }
  return best;
}

}  // namespace drills
