#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {
// Counters, the question card and four big options (Option0..Option3) in a 2 x 2 grid.
void BuildChoicePanel(nb::GameObject& panel, const ModeRow& entry);
}  // namespace drills
