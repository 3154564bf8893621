// The Home scene's input gate. The registries register on their first frame, but a frame handles
// input before first-frame handlers: a press landing in the Home scene's very first frame would
// find them empty. The Home builder hands this to the runtime (SetInputGate), so such a press is
// dropped before any handler sees it, and every handler may rely on the registries being there.
#pragma once
#include "app/more_game_handler.hpp"
#include "game/all_panel.hpp"
#include "game/enum_manager.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"

namespace app {
inline bool ShellReady() {
  return EnumManager::Instance && AllPanel::Instance && MoreGameHandler::Instance && AudioManager::Instance &&
         InterstitialAdScene::Instance;
}
}  // namespace app
