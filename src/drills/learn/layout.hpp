#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {
// The strip of table buttons Table1.. and the rows Row1.. (Root: with Result1.. beside them).
void BuildLearnPanel(nb::GameObject& panel, const ModeRow& entry);
}  // namespace drills
