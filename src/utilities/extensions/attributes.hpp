// Marks for a scene editor. C++ has no attributes with data, so a class lists its marks in
// static tables of these records; an editor reads them, the game never does.
#pragma once
#include <string>

namespace Pelinor::Utilities::Scripts::Attributes {

enum class ButtonWorkType { EditorOnly = 1, RunTimeOnly = 2, Both = 3 };

// Shows an operation as a button in the editor.
struct ButtonAttribute {
  ButtonAttribute() = default;
  ButtonAttribute(std::string buttonName, ButtonWorkType workMode)
      : ButtonName(std::move(buttonName)), WorkMode(workMode) {}
  std::string ButtonName;
  ButtonWorkType WorkMode = ButtonWorkType::Both;
};

// Shows a field without letting the editor change it.
struct ReadOnlyAttribute {};

}  // namespace Pelinor::Utilities::Scripts::Attributes
