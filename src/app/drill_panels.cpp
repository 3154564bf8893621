#include "app/drill_panels.hpp"

#include "drills/arithmetic.hpp"
#include "drills/duel/layout.hpp"
#include "drills/fill_in/layout.hpp"
#include "drills/learn/layout.hpp"
#include "drills/multiple_choice/layout.hpp"
#include "drills/true_or_false/layout.hpp"

namespace drills {

// One layout per mode family; the mode row says which and carries the module's data.
void BuildDrillPanel(nb::GameObject& panel, const ModeRow& entry) {
  switch (entry.mode) {
    case Mode::Practice:
    case Mode::Quiz: BuildChoicePanel(panel, entry); break;
    case Mode::Duel: BuildDuelPanel(panel, entry); break;
    case Mode::Test:
    case Mode::Time: BuildTrueFalsePanel(panel, entry); break;
    case Mode::Play: BuildFillInPanel(panel, entry); break;
    case Mode::Learn: BuildLearnPanel(panel, entry); break;
  }
}

}  // namespace drills
