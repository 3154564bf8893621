#pragma once
#include "drills/catalogue.hpp"
#include "platform/core/object.hpp"

namespace drills {
// Counters, the equation card, (Time) the countdown bar TimerParent, and TrueBtn / FalseBtn.
void BuildTrueFalsePanel(nb::GameObject& panel, const CatalogueEntry& entry);
}  // namespace drills
