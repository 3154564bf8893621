// A module's level: the digit on its home's setting icon and the three options of its setting
// panel. One checker serves all five modules: it works on the widgets of the module it last saw
// as the current screen, so the back key's refresh (on the registered checker) always lands on
// the icon of the module being left.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/widgets.hpp"

class DifficultyChecker : public nb::Component {
 public:
  static inline nb::Ref<DifficultyChecker> Instance;

  nb::Ref<nb::Text> DiffText;                          // the icon's digit
  nb::Ref<nb::GameObject> DiffiIndiIcon;               // marks the chosen option
  std::array<nb::Ref<nb::GameObject>, 3> DiffiOption;  // Easy, Medium, Hard

  // The widgets of each module, in module order (Addition .. Root), set with the scene.
  struct ModuleWidgets {
    nb::Ref<nb::Text> diffText;
    nb::Ref<nb::GameObject> indicator;
    std::array<nb::Ref<nb::GameObject>, 3> options;
  };
  std::array<ModuleWidgets, 5> Modules;

  void Start() override;     // the first checker to start registers; later ones stay unregistered
  void OnEnable() override;  // refresh the digit whenever shown

  void CheckDifficultyOnSettingIcon();
  void OpenSettingPanel(nb::GameObject& SettingPanel);
  void CloseSettingPanel(nb::GameObject& SettingPanel);
  void ChangeDifficulty(std::int32_t Index);
  void CheckDifficulty();
  void SetEnumesStatus();

 private:
  // 1..3 for the stored level, 0 for a text the game never writes (then nothing changes).
  int Level() const;
  void UseModule(size_t index);
  std::string ModuleGameName;
};

// Shows a module home: tells the registered checker which module's icon to refresh.
class SettingIconRefresh : public nb::Component {
 public:
  void OnEnable() override;
};
