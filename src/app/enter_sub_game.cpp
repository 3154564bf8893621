#include "app/enter_sub_game.hpp"

#include "app/enum_manager.hpp"
#include "app/modules.hpp"
#include "app/shell_ready.hpp"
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
  if (!app::ShellReady()) return;
  AudioManager::Instance->PlayClickClip();
  InterstitialAdScene::Instance->ShowInterstitial_2();
  const app::Module* module = app::ModuleWithHome(EnumManager::Instance->Panel_Status);
  if (!module || SubGameID < 1 || SubGameID > 6) return;
  const app::Mode& mode = module->modes[size_t(SubGameID - 1)];
  EnumManager::Instance->Panel_Status = mode.panel;
  if (mode.duel) SetMainCanvasMatch(runtime(), 1.0f);
}
