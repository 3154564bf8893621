// The drill catalogue against the rest of the game: every row's panel carries the controller of
// that name, the module homes' mode buttons open the row's panel, and the registry names agree.
#include <set>

#include "app/modules.hpp"
#include "drill_fixture.hpp"
#include "platform/ui/animator.hpp"

namespace drills_test {
namespace {

TEST(Catalogue, EveryRowIsOnItsPanelAndBehindItsModeButton) {
  DrillScene s;
  std::set<std::string> controllers;
  std::set<int> panels;
  for (const CatalogueEntry& e : drills::Catalogue()) {
    controllers.insert(e.controller);
    panels.insert(e.panel);
    const drills::ModuleInfo& info = drills::InfoOf(e.module);
    EXPECT_EQ(EnumManager::ObjectNameOf(EnumManager::Panel(e.panel)), e.panelField) << e.controller;
    EXPECT_EQ(EnumManager::ObjectNameOf(EnumManager::Panel(info.resultsPanel)), info.resultsField) << e.controller;
    EXPECT_EQ(std::string(info.difficultyKey), std::string(info.name) + "Difficulty");

    // The shell's mode table sends this module home's button `entry` to this panel.
    const app::Module& m = app::kModules[size_t(e.module)];
    EXPECT_EQ(int(m.home), info.homePanel) << e.controller;
    EXPECT_EQ(int(m.modes[size_t(e.entry - 1)].panel), e.panel) << e.controller;

    nb::GameObject* panel = s.Panel(e);
    ASSERT_NE(panel, nullptr) << e.controller;
    int named = 0;
    for (const auto& c : panel->Components()) named += std::string(c->TypeName()) == e.controller ? 1 : 0;
    EXPECT_EQ(named, 1) << e.controller << ": exactly one controller of that name on " << e.panelField;

    auto* anim = panel->GetComponent<nb::Animator>();
    const bool tenQuestions = e.mode != Mode::Play && e.mode != Mode::Learn;
    EXPECT_EQ(e.introState != nullptr, tenQuestions) << e.controller;
    if (tenQuestions) {
      ASSERT_NE(anim, nullptr) << e.controller;
      EXPECT_FALSE(anim->enabled) << e.controller << ": the intro enables it";
    }
  }
  EXPECT_EQ(controllers.size(), 30u);
  EXPECT_EQ(panels.size(), 30u);
}

}  // namespace
}  // namespace drills_test
