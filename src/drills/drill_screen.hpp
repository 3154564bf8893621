// What every drill controller has: its mode row (module, mode, operation, panel), its name
// as the row spells it, the few services its screens use, and its question read aloud.
#pragma once
#include <optional>

#include "drills/arithmetic.hpp"
#include "drills/read_aloud.hpp"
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

  // The question on screen as it is read aloud; nothing while there is none.
  virtual std::optional<ReadOut> ReadAloud() const { return std::nullopt; }
  // The speaker button: the question on screen, aloud, cutting off whatever was being said.
  void ReadQuestion() const;
  // Leaving the screen silences what it was saying.
  void OnDisable() override;

 protected:
  // The module's difficulty, read afresh from the preference store.
  Level CurrentLevel() const;
  nb::RandomSource& Random() const;
  void Click() const;      // the click sound, when the audio manager is there
  void PlayRight() const;  // the right-answer sound
  void PlayWrong() const;  // the wrong-answer sound, with its vibration
  void Debug(const std::string& line) const;
  // Each question maker calls this once its question is on screen: with the "ReadAloud" setting
  // on, the question is read and then its choices.
  void QuestionShown() const;

 private:
  const ModeRow* entry_;
};

}  // namespace drills
