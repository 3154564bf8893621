#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {
// Counters, the equation card, (Time) the countdown bar TimerParent, and TrueBtn / FalseBtn.
void BuildTrueFalsePanel(nb::GameObject& panel, const ModeRow& entry);
}  // namespace drills
