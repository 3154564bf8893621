#include "drills/drill_panels.hpp"

#include "drills/catalogue.hpp"
#include "drills/multiple_choice/layout.hpp"

namespace drills {

// One layout per mode family; the catalogue row says which and carries the module's data.
void BuildDrillPanel(nb::GameObject& panel, EnumManager::Panel value) {
  const CatalogueEntry* entry = EntryForPanel(value);
  if (!entry) return;
  switch (entry->mode) {
    case Mode::Practice:
    case Mode::Quiz: BuildChoicePanel(panel, *entry); break;
    default: break;
  }
}

}  // namespace drills
