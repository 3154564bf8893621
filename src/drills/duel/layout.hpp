#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {
// Two halves, player 2's turned half a circle to face the other child, and the ten-step strip
// between them.
void BuildDuelPanel(nb::GameObject& panel, const ModeRow& entry);
}  // namespace drills
