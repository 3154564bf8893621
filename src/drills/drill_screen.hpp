// What every drill controller has: its catalogue row (module, mode, operation, panel), its name
// as the row spells it, and the few services its screens use.
#pragma once
#include "drills/catalogue.hpp"
#include "platform/core/object.hpp"

namespace drills {

class DrillScreen : public nb::Component {
 public:
  explicit DrillScreen(const char* controllerName);

  const CatalogueEntry& entry() const { return *entry_; }
  const ModuleInfo& module() const { return InfoOf(entry_->module); }
  const char* TypeName() const override { return entry_->controller; }

 protected:
  // The module's difficulty, read afresh from the preference store.
  Level CurrentLevel() const;
  nb::RandomSource& Random() const;
  void Click() const;  // the click sound, when the audio manager is there
  void Debug(const std::string& line) const;

 private:
  const CatalogueEntry* entry_;
};

}  // namespace drills
