// The registries register on their first frame, but a frame handles input before first-frame
// handlers: a press landing in the Home scene's very first frame would find them empty. Such a
// press arrives at the wrong moment and is ignored.
#pragma once
#include "game/all_panel.hpp"
#include "game/enum_manager.hpp"
#include "app/more_game_handler.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"

namespace app {
inline bool ShellReady() {
  return EnumManager::Instance && AllPanel::Instance && MoreGameHandler::Instance && AudioManager::Instance &&
         InterstitialAdScene::Instance;
}
}  // namespace app
