// Fills the middle of a mode panel (Practice, Quiz, Duel, Play, Test, Time, Learn). The Home
// scene builder makes the panel (name, module colour, title, Back button) and then calls this.
#pragma once
#include "game/modules.hpp"
#include "platform/core/object.hpp"

namespace drills {
void BuildDrillPanel(nb::GameObject& panel, const game::ModeRow& mode);
}  // namespace drills
