/*
 * Polls the input on each Update and logs one coloured line per key that has just gone down.
 */
#include "utilities/extensions/detect_pressed_key_or_button.hpp"

#include "platform/runtime/runtime.hpp"

namespace Pelinor::Utilities::Scripts {

std::string DetectPressedKeyOrButton::LineFor(nb::Key key) {
  return std::string("<color=orange>KeyCode down: ") + nb::KeyName(key) + "</color>";
}

void DetectPressedKeyOrButton::Update() {
  const nb::Input& input = runtime().input;
  // Starts after None and stops before Count, so neither marker is queried.
  for (int k = int(nb::Key::None) + 1; k < int(nb::Key::Count); ++k)
    if (input.GetKeyDown(nb::Key(k))) runtime().log.Info(LineFor(nb::Key(k)));
}

}  // namespace Pelinor::Utilities::Scripts
