// The panels of the settings room: a module's difficulty panel, the home settings overlay and
// a module's results panel. Each is an overlay that dims the screen beneath.
#pragma once
#include <string>

#include "game/modules.hpp"
#include "kit/kit.hpp"
#include "settings/difficulty_checker.hpp"

namespace settings {

// Easy / Medium / Hard with the indicator; fills `widgets` for the checker.
nb::GameObject& BuildSettingPanel(nb::GameObject& canvas, const game::ModuleRow& m, DifficultyChecker& checker,
                                  DifficultyChecker::ModuleWidgets& widgets);
// Music, sound and age; `close` is the home screen's CloseHomeSettingPanel.
nb::GameObject& BuildHomeSettingPanel(nb::GameObject& canvas, const kit::Action& close);
// The result's picture and title, the two result lines, the missed facts, "Practise these",
// "Restart" and a Back button wired to the back table.
nb::GameObject& BuildResultsPanel(nb::GameObject& canvas, const game::ModuleRow& m, const kit::Action& back);

}  // namespace settings
