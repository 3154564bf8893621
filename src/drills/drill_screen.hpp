// What every drill controller has: its mode row (module, mode, operation, panel), its name
// as the row spells it, and the few services its screens use.
#pragma once
#include "drills/arithmetic.hpp"
#include "platform/core/object.hpp"

namespace drills {

class DrillScreen : public nb::Component {
 public:
  explicit DrillScreen(const char* controllerName);

  const ModeRow& ModeInfo() const { return *entry_; }
  const ModuleRow& ModuleInfo() const { return game::RowOf(entry_->module); }
  const char* TypeName() const override { return entry_->controller; }
  // An error line naming this controller: for a row the drill tables do not cover.
  void Error(const std::string& line) const;

 protected:
  // The module's difficulty, read afresh from the preference store.
  Level CurrentLevel() const;
  nb::RandomSource& Random() const;
  void Click() const;      // the click sound, when the audio manager is there
  void PlayRight() const;  // the right-answer sound
  void PlayWrong() const;  // the wrong-answer sound, with its vibration
  void Debug(const std::string& line) const;

 private:
  const ModeRow* entry_;
};

}  // namespace drills
