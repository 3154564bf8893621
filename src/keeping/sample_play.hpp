// A few weeks of sample play for an empty history, so the coloured Learn tables and Review can be
// seen (and screenshotted) without playing them first: the seven times table half known, a few
// facts shaky or due again, some division, powers and square roots.
#pragma once
#include <cstdint>

namespace keeping {

class HistoryKeeper;

// Adds the sample games for the child playing now, dated back from `now` (Unix seconds); does
// nothing when that child has played already or the store keeps no child.
void AddSamplePlay(HistoryKeeper& keeper, std::int64_t now);

}  // namespace keeping
