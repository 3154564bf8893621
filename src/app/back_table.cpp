#include "app/back_table.hpp"

#include "app/modules.hpp"

namespace app {

namespace {

using Op = BackStep::Op;
using P = EnumManager::Panel;

std::array<BackRow, EnumManager::kPanelCount> Build() {
  std::array<BackRow, EnumManager::kPanelCount> t;
  // Home: the back key toggles the exit dialog; it never ends the game by itself.
  t[P::HomePanel] = {{Op::Value, P::GameExitPanel}, {Op::Show, P::GameExitPanel}};
  t[P::HomeSettingPanel] = {{Op::Value, P::HomePanel}, {Op::Hide, P::HomeSettingPanel}};
  t[P::GameExitPanel] = {{Op::Value, P::HomePanel}, {Op::Hide, P::GameExitPanel}};

  for (const Module& m : kModules) {
    t[m.home] = {{Op::Music}, {Op::Value, P::HomePanel}, {Op::Hide, m.home}, {Op::Show, P::HomePanel}};
    t[m.setting] = {{Op::Value, m.home}, {Op::Hide, m.setting}, {Op::Icon}};
    for (const Mode& mode : m.modes) {
      BackRow& row = t[mode.panel];
      row = {{Op::Ad}, {Op::Value, m.home}, {Op::Hide, mode.panel}};
      if (mode.duel) row.push_back({Op::Match05});
      row.push_back({Op::Show, m.home});
    }
    // The results panel lies over the mode that produced it: hide every mode panel.
    BackRow& res = t[m.gameOver];
    res = {{Op::Ad}, {Op::Value, m.home}, {Op::Show, m.home}};
    if (m.resultsResetMatch) res.push_back({Op::Match05});
    res.push_back({Op::Hide, m.gameOver});
    for (int v = m.setting + 1; v < m.gameOver; ++v) res.push_back({Op::Hide, P(v)});
  }

  t[P::MoreGamesHomePanel] = {{Op::Music}, {Op::Value, P::HomePanel}, {Op::Hide, P::MoreGamesHomePanel},
                              {Op::Show, P::HomePanel}};
  for (P v : {P::MoreGames2048Panel, P::MoreGames2048GameOverPanel, P::MoreGames2048GameWinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::Exit2048}};
  for (P v : {P::MoreGames15Panel, P::MoreGames15WinPanel})
    t[v] = {{Op::Ad}, {Op::Value, P::MoreGamesHomePanel}, {Op::ExitFifteen}};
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
