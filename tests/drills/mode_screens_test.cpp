// Every mode row of the game model against the built scene: its panel carries exactly the
// controller of that name, and the ten-question screens carry the intro animator, resting.
#include <set>

#include "drill_fixture.hpp"
#include "game/modules.hpp"
#include "platform/ui/animator.hpp"

namespace drills_test {
namespace {

TEST(ModeScreens, EveryRowIsOnItsPanelWithItsIntro) {
  DrillScene s;
  std::set<std::string> controllers;
  std::set<int> panels;
  for (const ModeRow* row : game::AllModes()) {
    const ModeRow& e = *row;
    controllers.insert(e.controller);
    panels.insert(e.panel);

    nb::GameObject* panel = s.Panel(e);
    ASSERT_NE(panel, nullptr) << e.controller;
    int named = 0;
    for (const auto& c : panel->Components()) named += std::string(c->TypeName()) == e.controller ? 1 : 0;
    EXPECT_EQ(named, 1) << e.controller << ": exactly one controller of that name on "
                        << EnumManager::ObjectNameOf(e.panel);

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
