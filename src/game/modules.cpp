/*
 * Checks the module table at build time and answers the lookups into it. The results are pointers
 * to rows of the constant kModules, so they stay valid for the whole run. The lookups by panel or
 * controller return the first match.
 */
#include "game/modules.hpp"

namespace game {

namespace {
constexpr bool InModuleOrder() {
  for (size_t i = 0; i < kModules.size(); ++i)
    if (kModules[i].module != Module(i)) return false;
  return true;
}
static_assert(InModuleOrder(), "kModules is indexed by Module");

// A module's block of Panel values runs from its home to its results panel.
constexpr bool BlocksHoldTheirModes() {
  // The bounds are strict: Addition's settings are 4 and its results 11, so its modes must lie in
  // 5..10.
  for (const ModuleRow& m : kModules)
    for (const ModeRow& mode : m.modes)
      if (mode.panel <= m.settingPanel || mode.panel >= m.resultsPanel) return false;
  return true;
}
static_assert(BlocksHoldTheirModes(), "every mode screen lies inside its module's block");
}  // namespace

const ModuleRow* ModuleWithHome(std::int32_t panelValue) {
  for (const ModuleRow& m : kModules)
    if (panelValue == m.homePanel) return &m;
  return nullptr;
}

const ModuleRow* ModuleOfPanel(std::int32_t panelValue) {
  // Both ends count, so 39 and 47 both give Root; 0..2 and 48 upwards give null.
  for (const ModuleRow& m : kModules)
    if (panelValue >= m.homePanel && panelValue <= m.resultsPanel) return &m;
  return nullptr;
}

const ModeRow* ModeOfPanel(std::int32_t panelValue) {
  for (const ModeRow* mode : AllModes())
    if (mode->panel == panelValue) return mode;
  return nullptr;
}

const ModeRow* ModeOfController(std::string_view controller) {
  for (const ModeRow* mode : AllModes())
    if (controller == mode->controller) return mode;
  return nullptr;
}

const ModeRow* ModeOfButton(const ModuleRow& module, std::int32_t subGameId) {
  // Ids start at 1, so 6 gives modes[5]; 0 would wrap round to a huge index.
  if (subGameId < 1 || subGameId > kModesPerModule) return nullptr;
  return &module.modes[size_t(subGameId - 1)];
}

const std::array<const ModeRow*, kModeCount>& AllModes() {
  static const std::array<const ModeRow*, kModeCount> kAll = [] {
    std::array<const ModeRow*, kModeCount> all{};
    size_t n = 0;
    // Both loops go by reference, since a pointer to a loop copy would dangle.
    for (const ModuleRow& m : kModules)
      for (const ModeRow& mode : m.modes) all[n++] = &mode;
    return all;
  }();
  return kAll;
}

}  // namespace game
