/*
 * Builds, for each panel that has a way back, the ordered steps that lead from it to the panel
 * before. Build writes the home rows by hand, derives the rows of every module from
 * game::kModules, then adds those of the extra games. BackTable runs it once, on the first call,
 * and hands out the same constant table from then on.
 */
#include "app/back_table.hpp"

#include "game/modules.hpp"

namespace app {

namespace {

using Op = BackStep::Op;
using P = EnumManager::Panel;

// Rows are indexed by the Panel value itself; a value given no row here keeps an empty one,
// meaning no steps.
std::array<BackRow, EnumManager::kPanelCount> Build() {
  std::array<BackRow, EnumManager::kPanelCount> t;
  // Home: the back key toggles the exit dialog; it never ends the game by itself.
  t[P::HomePanel] = {{Op::Value, P::GameExitPanel}, {Op::Show, P::GameExitPanel}};
  t[P::HomeSettingPanel] = {{Op::Value, P::HomePanel}, {Op::Hide, P::HomeSettingPanel}};
  t[P::GameExitPanel] = {{Op::Value, P::HomePanel}, {Op::Hide, P::GameExitPanel}};

  for (const game::ModuleRow& m : game::kModules) {
    t[m.homePanel] = {{Op::Music}, {Op::Value, P::HomePanel}, {Op::Hide, m.homePanel}, {Op::Show, P::HomePanel}};
    // Settings lead back to the module's own home panel, with no Show step for it.
    t[m.settingPanel] = {{Op::Value, m.homePanel}, {Op::Hide, m.settingPanel}, {Op::Icon}};
    for (const game::ModeRow& mode : m.modes) {
      BackRow& row = t[mode.panel];
      row = {{Op::Ad}, {Op::Value, m.homePanel}, {Op::Hide, mode.panel}};
      // Only duel modes add the canvas reset, placed after the mode is hidden and before the
      // module's home is shown.
      if (mode.duel) row.push_back({Op::Match05});
      row.push_back({Op::Show, m.homePanel});
    }
    // The results panel lies over the mode that produced it: hide every mode panel.
    BackRow& res = t[m.resultsPanel];
    res = {{Op::Ad}, {Op::Value, m.homePanel}, {Op::Show, m.homePanel}};
    if (m.resultsResetMatch) res.push_back({Op::Match05});
    res.push_back({Op::Hide, m.resultsPanel});
    // This relies on the enum's order: a module's mode panels must lie between its settings and
    // results values, and anything else placed there would be hidden too.
    for (int v = m.settingPanel + 1; v < m.resultsPanel; ++v) res.push_back({Op::Hide, P(v)});
  }

  t[P::MoreGamesHomePanel] = {
      {Op::Music}, {Op::Value, P::HomePanel}, {Op::Hide, P::MoreGamesHomePanel}, {Op::Show, P::HomePanel}};
  for (P v : {P::MoreGames2048Panel, P::MoreGames2048GameOverPanel, P::MoreGames2048GameWinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::Exit2048}};
  for (P v : {P::MoreGames15Panel, P::MoreGames15WinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::ExitFifteen}};
  // The instructions return to the puzzle, not to the list of games, and carry no Ad step.
  t[P::MoreGames15TutorialPanel] = {{Op::Value, P::MoreGames15Panel}, {Op::CloseInstructions}};
  for (P v : {P::MoreGamesPuzzle, P::MoreGamesPuzzleWinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::ExitPuzzle}};
  for (P v : {P::MoreGamesMatch, P::MoreGamesMatchWinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::ExitMatch}};
  return t;
}

}  // namespace

const std::array<BackRow, EnumManager::kPanelCount>& BackTable() {
  static const auto table = Build();
  return table;
}

}  // namespace app
