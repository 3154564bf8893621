// What the kept history says about one operation's facts for the child playing now, read through
// the runtime's KeptHistory service: the Learn tables colour their rows from it and Review deals
// from it. A host that keeps no history (the web, a plain harness), or has no child yet, answers
// nothing: every fact is then never seen and Review plays the usual game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drills/game_record.hpp"
#include "progress/history_rows.hpp"

namespace nb {
class Runtime;
}

namespace drills {

// Every fact of `op` the child has answered, with its newest answers (as many as the mastery
// rule reads); one store query.
std::vector<history::FactRecord> KeptFactsOf(const nb::Runtime& rt, Operation op);

// The facts a Review of `op` asks first, at `now` (Unix seconds), at most `most`: due ones, then
// shaky ones (progress::ReviewOrder).
std::vector<Fact> ReviewFactsOf(const nb::Runtime& rt, Operation op, std::int64_t now, std::size_t most = 10);

// The Practice screen a module's Review plays: of its Practice modes (two on the Root home), the
// one with the most facts to review, the first on a tie; null for a module with none.
const ModeRow* ReviewModeOf(const nb::Runtime& rt, const ModuleRow& module, std::int64_t now);

}  // namespace drills
