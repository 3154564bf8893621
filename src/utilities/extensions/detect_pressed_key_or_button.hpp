// Development aid: logs every key that went down this frame, in the platform's key order.
#pragma once
#include <string>

#include "platform/core/object.hpp"
#include "platform/input/input.hpp"

namespace Pelinor::Utilities::Scripts {

class DetectPressedKeyOrButton : public nb::ComponentT<DetectPressedKeyOrButton> {
 public:
  void Update() override;
  static std::string LineFor(nb::Key key);  // "<color=orange>KeyCode down: a</color>"
};

}  // namespace Pelinor::Utilities::Scripts
