// Passing or failing the grown-up gate the way a grown-up does: read the number the question
// names and tap the button that shows it.
#pragma once
#include <string>

#include "app/grown_up_gate.hpp"
#include "support/game_harness.hpp"

namespace test {

inline GrownUpGate& Gate(GameHarness& h) { return *h.driver().Find("GrownUpGate")->GetComponent<GrownUpGate>(); }

// The button name ("GateOption1".."4") showing `number`, or "" when none does.
inline std::string GateButtonShowing(GameHarness& h, int number) {
  for (int i = 1; i <= GrownUpGate::kOptions; ++i) {
    const std::string name = "GateOption" + std::to_string(i);
    if (h.TextOf(name) == std::to_string(number)) return name;
  }
  return "";
}

// The number "Tap forty-seven" names, found by writing every candidate in words.
inline int NumberTheQuestionNames(GameHarness& h) {
  const std::string q = h.TextOf("GateQuestion");
  for (int n = GrownUpGate::kLowest; n <= GrownUpGate::kHighest; ++n)
    if (q == "Tap " + NumberInWords(n)) return n;
  return -1;
}

inline bool PassGate(GameHarness& h) {
  const std::string button = GateButtonShowing(h, NumberTheQuestionNames(h));
  return !button.empty() && h.Tap(button);
}

inline bool FailGate(GameHarness& h) {
  const int right = NumberTheQuestionNames(h);
  for (int i = 1; i <= GrownUpGate::kOptions; ++i) {
    const std::string name = "GateOption" + std::to_string(i);
    if (h.TextOf(name) != std::to_string(right)) return h.Tap(name);
  }
  return false;
}

// From the home screen through its settings and the gate into the grown-up corner.
inline bool OpenGrownUpCorner(GameHarness& h) {
  return h.Tap("OpenHomeSettingPanel") && h.Tap("OpenGrownUpCorner") && PassGate(h) && h.Visible("GrownUpCorner");
}

}  // namespace test
