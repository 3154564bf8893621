#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {
// Three question rows with AnswerBox1..3, a keypad Key0..Key9 and Erase, VerifyBtn and NextBtn.
void BuildFillInPanel(nb::GameObject& panel, const ModeRow& entry);
}  // namespace drills
