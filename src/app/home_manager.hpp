// The home screen's buttons: module homes, the hub, the settings overlay, the exit dialog, and
// the store and sharing buttons that leave the game.
#pragma once
#include <string>

#include "game/enum_manager.hpp"
#include "game/modules.hpp"
#include "platform/core/object.hpp"

class GrownUpGate;
class Toast;
namespace corner {
class GrownUpCorner;
}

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

  // Store links and sharing: none of them changes the screen. The three that leave for the
  // store open the grown-up gate first; Share only copies its text, so it needs no gate. In kiosk
  // mode none of them leaves and the toast says so.
  void RateGame();
  void ShareGame();
  void MoreGame();
  void MoreGameSudoku();

  // The grown-up corner, from the home settings: behind the gate, like everything for grown-ups.
  void OpenGrownUpCorner();

  nb::Ref<GrownUpGate> gate;  // set when the scene is built
  nb::Ref<corner::GrownUpCorner> grownUpCorner;
  nb::Ref<Toast> toast;

 private:
  // Behind the gate: the first address, and the one to try when nothing here opens the first.
  void LeaveFor(std::string address, std::string fallback);
  void Note(const char* text);
  void ShowFromHome(EnumManager::Panel value, nb::GameObject* panel);
};
