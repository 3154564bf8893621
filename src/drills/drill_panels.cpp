#include "drills/drill_panels.hpp"

namespace drills {
// The mode screens get their games in the drills work; until then the panel keeps the frame
// the scene builder gave it.
void BuildDrillPanel(nb::GameObject&, EnumManager::Panel) {}
}  // namespace drills
