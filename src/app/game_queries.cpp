/*
 * Builds a set of callbacks that look up the managers when called, not when built. The set can
 * therefore be made before the managers exist; until then the answers are an empty string, false
 * or 0.
 */
#include "app/game_queries.hpp"

#include "game/enum_manager.hpp"
#include "platform/services/ads.hpp"
#include "settings/audio_manager.hpp"

namespace app {

automation::GameQueries GameQueriesOf(nb::Runtime& rt) {
  automation::GameQueries q;
  q.panel = [] {
    return EnumManager::Instance ? std::string(EnumManager::PanelName(EnumManager::Instance->Panel_Status))
                                 : std::string();
  };
  q.musicPlaying = [] {
    return AudioManager::Instance && AudioManager::Instance->Music_Source &&
           AudioManager::Instance->Music_Source->isPlaying();
  };
  q.effectSource = [] {
    return AudioManager::Instance && AudioManager::Instance->Click_Source
               ? AudioManager::Instance->Click_Source->gameObject().name
               : std::string();
  };
  // Holds rt by reference, so the runtime must outlive the returned queries.
  q.adsShown = [&rt] { return rt.Service<nb::Ads>() ? rt.Service<nb::Ads>()->Shown() : 0; };
  return q;
}

}  // namespace app
