// Every mode row of the game model against the built scene: its panel carries exactly the
// controller of that name, and the ten-question screens carry the intro animator, resting.
#include <algorithm>
#include <set>

#include "drill_fixture.hpp"
#include "drills/fill_in/data.hpp"
#include "drills/learn/data.hpp"
#include "drills/lifecycle.hpp"
#include "drills/questions.hpp"
#include "drills/true_or_false/data.hpp"
#include "game/modules.hpp"
#include "kit/later_contents.hpp"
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
    kit::Unfold(*panel);  // what opening it first does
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

// A mode screen waits with its contents until it is first opened, is whole once opened, and is
// built only once however often it is opened again.
TEST(ModeScreens, AScreenIsBuiltWhenFirstOpenedAndOnlyThen) {
  DrillScene s;
  const ModeRow& practice = *game::AllModes().front();
  for (const ModeRow* row : game::AllModes())
    EXPECT_EQ(s.Panel(*row)->GetComponent<drills::DrillGame>(), nullptr) << row->controller << " before opening";
  // So is a module's home, until a child opens that module.
  const auto homeBuilt = [](const game::ModuleRow& m) {
    return AllPanel::Instance->PanelFor(m.homePanel)->FindChild("Mode1") != nullptr;
  };
  for (const game::ModuleRow& m : game::kModules) EXPECT_FALSE(homeBuilt(m)) << m.name << " home before opening";

  s.Open(practice);
  auto* game = s.Panel(practice)->GetComponent<drills::DrillGame>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(s.Visible(practice, "Back"));
  EXPECT_EQ(game->ProgressNum, 1) << "the first question is up";
  const std::size_t children = s.Panel(practice)->ChildCount();

  s.drive.Back();
  s.drive.Back();
  ASSERT_FALSE(s.Panel(practice)->activeInHierarchy());
  s.Open(practice);
  EXPECT_EQ(s.Panel(practice)->GetComponent<drills::DrillGame>(), game) << "the same game, not a second build";
  EXPECT_EQ(s.Panel(practice)->ChildCount(), children);
  for (const ModeRow* row : game::AllModes()) {
    if (row == &practice) continue;
    EXPECT_EQ(s.Panel(*row)->GetComponent<drills::DrillGame>(), nullptr) << row->controller << " was never opened";
  }
  for (const game::ModuleRow& m : game::kModules) {
    const bool opened = std::any_of(m.modes.begin(), m.modes.end(), [&](const ModeRow& r) { return &r == &practice; });
    EXPECT_EQ(homeBuilt(m), opened) << m.name << " home";
  }
}

}  // namespace
}  // namespace drills_test

// Every per-operation table of the drills answers only for what it has: an operation it lacks,
// or a value outside the enum, gets nothing (the controller logs it) instead of another row.
TEST(DrillTables, AnOperationATableLacksGetsNothing) {
  using game::Operation;
  const auto unknown = static_cast<Operation>(99);
  for (Operation op : {Operation::Power, Operation::SquareRoot, unknown}) {
    EXPECT_EQ(drills::OperandRanges(op), nullptr);
    EXPECT_EQ(drills::ChoiceWrongRanges(op), nullptr);
    EXPECT_EQ(drills::FalseResultRanges(op), nullptr);
  }
  EXPECT_FALSE(drills::LearnShapeOf(Operation::Add));
  EXPECT_FALSE(drills::LearnShapeOf(unknown));
  EXPECT_EQ(drills::LearnShapeOf(Operation::Power)->rows, 5);
  nb::RandomSource random;
  EXPECT_FALSE(drills::MakeFillInQuestion(unknown, drills::Level::Easy, random));
  EXPECT_TRUE(drills::MakeFillInQuestion(Operation::SquareRoot, drills::Level::Easy, random));
  EXPECT_EQ(drills::AnswerLimit(unknown), 0);
  EXPECT_EQ(drills::AnswerLimit(Operation::Power), 6);
}
