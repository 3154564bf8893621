// Layout pieces shared by the ten-question panels: the counter pills (right count, progress,
// wrong count), the question card and the intro animator with the mode rows' intro states.
#pragma once
#include "drills/arithmetic.hpp"
#include "drills/lifecycle.hpp"
#include "platform/core/object.hpp"

namespace drills {

// ✔ TrueText · ProgressText · ✘ FalseText, centred on `y`.
void BuildCounters(nb::GameObject& panel, TenQuestionGame& game, float y);
// A white card centred on `y`, returned so the caller puts its question text in it.
nb::GameObject& QuestionCard(nb::GameObject& panel, float y, float h);
// The panel's animator, disabled until a game's intro enables it.
void AddIntroAnimator(nb::GameObject& panel);

}  // namespace drills
