// Layout pieces shared by the ten-question panels: the counter pills (right count, progress,
// wrong count), the question card and the intro animator with the mode rows' intro states.
#pragma once
#include <optional>
#include <string>

#include "drills/arithmetic.hpp"
#include "drills/drill_screen.hpp"
#include "drills/lifecycle.hpp"
#include "platform/core/object.hpp"

namespace drills {

// ✔ TrueText · ProgressText · ✘ FalseText, centred on `y`.
void BuildCounters(nb::GameObject& panel, TenQuestionGame& game, float y);
// A white card centred on `y`, returned so the caller puts its question text in it.
nb::GameObject& QuestionCard(nb::GameObject& panel, float y, float h);
// The speaker button of a question card, centred at (x, y) in `parent`: a tap reads the
// question on screen aloud (DrillScreen::ReadQuestion). A round 🔊 on the module's pale tint.
// `surface`: what it sits on when that is not `parent`'s own colour (a header band).
nb::GameObject& SpeakerButton(nb::GameObject& parent, std::string name, float x, float y, DrillScreen& game,
                              std::optional<nb::Color> surface = std::nullopt);
// Its size: a round button a finger finds as easily as the others.
inline constexpr float kSpeakerSize = 130;
// The panel's animator, disabled until a game's intro enables it.
void AddIntroAnimator(nb::GameObject& panel);

}  // namespace drills
