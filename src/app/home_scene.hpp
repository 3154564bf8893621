// What the Home scene's layouts wire their buttons to: the managers, built first.
#pragma once
#include "app/common_ui_controller.hpp"
#include "app/enter_sub_game.hpp"
#include "app/home_manager.hpp"
#include "app/more_game_handler.hpp"
#include "game/all_panel.hpp"
#include "game/modules.hpp"
#include "settings/audio_manager.hpp"
#include "settings/difficulty_checker.hpp"

namespace app {

struct HomeScene {
  nb::Scene& scene;
  nb::GameObject& canvas;  // the main canvas "Canvas"
  AllPanel& panels;
  MoreGameHandler& hub;
  HomeManager& home;
  EnterSubGame& enter;
  CommonUIController& back;
  DifficultyChecker& checker;
};

// Layouts of the rooms, in drawing order on the main canvas.
void BuildHomeScreen(HomeScene& s);                        // HomePanel
void BuildModule(HomeScene& s, const game::ModuleRow& m);  // home, setting, modes, results
void BuildHub(HomeScene& s);                               // MoreGamesHomePanel
void BuildHomeOverlays(HomeScene& s);                      // HomeSettingPanel, GameExitPanel, ...
void BuildProfiles(HomeScene& s);                          // ProfileChip, ProfilePicker, ProfileMaker
void BuildMiniGameCanvases(HomeScene& s);                  // the four mini-game canvases

}  // namespace app
