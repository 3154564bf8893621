// The game model's lookups: every Panel value has one name, and a value, name or number that no
// row carries is answered with nothing (callers report it) rather than with some other row.
#include <gtest/gtest.h>

#include "game/enum_manager.hpp"
#include "game/modules.hpp"
#include "settings/pref_keys.hpp"

namespace {

TEST(GameModel, EveryPanelValueRoundTripsThroughItsName) {
  for (int v = 0; v < EnumManager::kPanelCount; ++v) {
    const std::string_view name = EnumManager::PanelName(v);
    ASSERT_FALSE(name.empty()) << v;
    EXPECT_EQ(EnumManager::PanelFromName(name), EnumManager::Panel(v)) << name;
    EXPECT_FALSE(EnumManager::ObjectNameOf(EnumManager::Panel(v)).empty()) << name;
  }
  for (int v : {-1, EnumManager::kPanelCount}) EXPECT_EQ(EnumManager::PanelName(v), "") << v;
  EXPECT_EQ(EnumManager::PanelFromName("SubstractHomePanel"), std::nullopt);  // an object name, not a value
}

TEST(GameModel, LookupsFindOnlyWhatARowCarries) {
  using P = EnumManager::Panel;
  // Values outside every mode row: homes, overlays, results, the hub, and no value at all.
  for (int v : {int(P::HomePanel), int(P::GameExitPanel), int(P::AdditionHomePanel), int(P::RootSettingPanel),
                int(P::SubstractionGameOverPanel), int(P::MoreGamesHomePanel), -1, EnumManager::kPanelCount})
    EXPECT_EQ(game::ModeOfPanel(v), nullptr) << v;
  EXPECT_EQ(game::ModuleWithHome(P::AdditionSettingPanel), nullptr);
  EXPECT_EQ(game::ModuleOfPanel(P::MoreGamesHomePanel), nullptr);
  EXPECT_EQ(game::ModeOfController("SubtractQuiz"), nullptr);  // the class keeps its own spelling
  ASSERT_NE(game::ModeOfController("SubstarctQuiz"), nullptr);
  EXPECT_EQ(game::ModeOfController("SubstarctQuiz")->panel, P::SubstractionQuizPanel);

  const game::ModuleRow& root = game::RowOf(game::Module::Root);
  for (int id : {0, 7, -3}) EXPECT_EQ(game::ModeOfButton(root, id), nullptr) << id;
  ASSERT_NE(game::ModeOfButton(root, 2), nullptr);
  EXPECT_EQ(game::ModeOfButton(root, 2)->panel, P::SquareRootLearnPanel);  // Root alternates its modes
  EXPECT_EQ(game::ModuleOfPanel(P::SquareRootPracticePanel), &root);
}

// The stored level of every module is a string key that reads "Easy" until a child picks one.
TEST(GameModel, EveryModuleLevelIsAPreferenceKeyStartingEasy) {
  for (const game::ModuleRow& m : game::kModules) {
    EXPECT_EQ(std::string(m.difficultyKey), std::string(m.name) + std::string(pref_keys::DifficultySuffix));
    const pref_keys::Key* key = pref_keys::Find(m.difficultyKey);
    ASSERT_NE(key, nullptr) << m.difficultyKey;
    EXPECT_EQ(key->type, pref_keys::Type::String);
    EXPECT_EQ(key->textDefault, pref_keys::Easy);
  }
  EXPECT_EQ(pref_keys::Find("SubtractionDifficulty"), nullptr);  // the stored spelling only
}

}  // namespace
