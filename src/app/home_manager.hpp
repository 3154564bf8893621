// The home screen's buttons: module homes, the hub, the settings overlay, the exit dialog, and
// the store and sharing buttons that leave the game.
#pragma once
#include "game/enum_manager.hpp"
#include "game/modules.hpp"
#include "platform/core/object.hpp"

class HomeManager : public nb::Component {
 public:
  void GoAdditionHomePanel();
  void GoSubstractionHomePanel();
  void GoMultiplicationHomePanel();
  void GoDivisionHomePanel();
  void GoRootHomePanel();
  void GoMoreGamesHomePanel();
  // What the five Go*HomePanel operations do, for the module's row.
  void GoModuleHome(game::Module module);
  void OpenHomeSettingPanel();
  void CloseHomeSettingPanel();
  void OpenExitPanel();
  void ExitYes();
  void ExitNo();

  // Store links and sharing: none of them changes the screen.
  void RateGame();
  void ShareGame();
  void MoreGame();
  void MoreGameSudoku();

 private:
  void ShowFromHome(EnumManager::Panel value, nb::GameObject* panel);
};
