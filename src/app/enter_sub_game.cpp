/*
 * Moves from a module home to one of its modes by writing Panel_Status, and sets how the main
 * canvas scales. The module comes from the current value, so that must still be a module home when
 * a mode button calls in.
 */
#include "app/enter_sub_game.hpp"

#include "game/enum_manager.hpp"
#include "game/modules.hpp"
#include "platform/runtime/runtime.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"

void SetMainCanvasMatch(nb::Runtime& runtime, float match) {
  if (nb::GameObject* canvas = runtime.Find("Canvas"))
    if (auto* scaler = canvas->GetComponent<nb::CanvasScaler>()) {
      scaler->matchWidthOrHeight = match;
      runtime.ForceRedraw();
    }
}

void EnterSubGame::EnterSub_Game(std::int32_t SubGameID) {
  AudioManager::Instance->PlayClickClip();
  InterstitialAdScene::Instance->ShowInterstitial_2();
  const EnumManager::Panel at = EnumManager::Instance->Panel_Status;
  const game::ModuleRow* module = game::ModuleWithHome(at);
  // The click and the interstitial call have already happened; an unknown home or SubGameID only
  // logs an error and leaves the value unchanged.
  if (!module) {
    runtime().log.Error(nb::Str("EnterSub_Game: ", EnumManager::PanelName(at), " is no module home"));
    return;
  }
  const game::ModeRow* mode = game::ModeOfButton(*module, SubGameID);
  if (!mode) {
    runtime().log.Error(nb::Str("EnterSub_Game: no mode ", SubGameID, " in ", module->name));
    return;
  }
  EnumManager::Instance->Panel_Status = mode->panel;
  if (mode->duel) SetMainCanvasMatch(runtime(), 1.0f);
}
