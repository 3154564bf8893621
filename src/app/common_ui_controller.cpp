/*
 * Turns keys and on-screen Back taps into navigation. A back press goes to an ad or an open
 * overlay first and only then to Walk, which compares the shared EnumManager::Panel_Status with
 * one range of values after another. A match picks the row of app::BackTable at that index, and
 * Run carries out its steps, which can change the value, the visible panels and the canvas.
 */
#include "app/common_ui_controller.hpp"

#include "app/back_table.hpp"
#include "app/enter_sub_game.hpp"
#include "app/grown_up_gate.hpp"
#include "app/home_manager.hpp"
#include "app/more_game_handler.hpp"
#include "app/profile_picker.hpp"
#include "corner/grown_up_corner.hpp"
#include "drills/keyboard.hpp"
#include "game/all_panel.hpp"
#include "game/modules.hpp"
#include "minigames/fifteen/time_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/ads.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"
#include "settings/difficulty_checker.hpp"

namespace {

// MoreGameHandler holds the hub's home panel, so that value is looked up there. The result may be
// null, and Run then skips the step.
nb::GameObject* ObjectOf(EnumManager::Panel value) {
  if (value == EnumManager::MoreGamesHomePanel) return MoreGameHandler::Instance->MoreGamesHomePanel.get();
  return AllPanel::Instance->PanelFor(value);
}

// Steps run in row order. DifficultyChecker and fifteentimeManager may be absent, which makes
// their steps do nothing; the other managers are used unchecked and must exist by then.
void Run(nb::Runtime& rt, const app::BackRow& row) {
  using Op = app::BackStep::Op;
  for (const app::BackStep& s : row) {
    switch (s.op) {
      case Op::Ad: InterstitialAdScene::Instance->ShowInterstitial_1(); break;
      case Op::Music: AudioManager::Instance->StartStopMusicAtOtherScreen(1); break;
      case Op::Value: EnumManager::Instance->Panel_Status = s.value; break;
      case Op::Show:
        if (nb::GameObject* o = ObjectOf(s.value)) o->SetActive(true);
        break;
      case Op::Hide:
        if (nb::GameObject* o = ObjectOf(s.value)) o->SetActive(false);
        break;
      // Undoes the 1.0 that EnterSub_Game sets on entering a duel.
      case Op::Match05: SetMainCanvasMatch(rt, 0.5f); break;
      case Op::Icon:
        if (DifficultyChecker::Instance) DifficultyChecker::Instance->CheckDifficultyOnSettingIcon();
        break;
      case Op::Exit2048: MoreGameHandler::Instance->Exit2048Game(); break;
      case Op::ExitFifteen: MoreGameHandler::Instance->ExitFifteenGame(); break;
      case Op::ExitPuzzle: MoreGameHandler::Instance->ExitPuzzleGame(); break;
      case Op::ExitMatch: MoreGameHandler::Instance->ExitMatchGame(); break;
      case Op::CloseInstructions:
        if (fifteentimeManager::Instance) fifteentimeManager::Instance->instructionclosed();
        break;
    }
  }
}

}  // namespace

void CommonUIController::Update() {
  const nb::Input& input = runtime().input;
  if (input.GetKeyDown(nb::Key::Q, nb::kCtrl)) {
    QuitByKey();
    return;
  }
  if (input.GetKeyDown(nb::Key::Return, nb::kNoModifier)) RestartByKey();
  if (!input.GetKeyDown(nb::Key::Escape)) return;
  // The press that closes an interstitial belongs to the ad, not to the back table.
  if (auto* ads = runtime().Service<nb::Ads>(); ads && ads->BlocksBackKey()) return;
  // One layer at most answers a press, the gate first because it can lie over the picker. Each
  // return keeps the table from also moving the screen beneath.
  if (gate && gate->IsOpen()) return gate->Close();
  if (picker && picker->IsOpen()) return picker->Back();
  if (grownUpCorner && grownUpCorner->IsOpen()) return grownUpCorner->Back();
  BackFromAnyScreenByEscape();
}

void CommonUIController::BackFromAnyScreenByEscape() { Walk(); }

void CommonUIController::QuitByKey() {
  if (auto* home = gameObject().GetComponent<HomeManager>()) home->ExitYes();
}

void CommonUIController::RestartByKey() {
  if (!AllPanel::Instance) return;
  // The first module with a visible results panel takes the key, and the search ends there even if
  // it has no Restart.
  for (const game::ModuleRow& module : game::kModules) {
    nb::GameObject* results = AllPanel::Instance->PanelFor(module.resultsPanel);
    if (results == nullptr || !results->activeInHierarchy()) continue;
    // Only what a tap could reach: an ad over the panel takes the key as it would the tap.
    if (nb::GameObject* restart = results->Find("Restart")) drills::PressLikeTap(runtime(), *restart);
    return;
  }
}

void CommonUIController::BackFromAnyScreen() {
  AudioManager::Instance->PlayClickClip();
  Walk();
}

// The order matters because a row may write a new value: a later check sees it and runs a second
// row if it falls in that range. With home checked first, a row that returns to HomePanel does not
// also run the home row.
void CommonUIController::Walk() {
  CheckAtHome();
  CheckAtAddition();
  CheckSubstraction();
  CheckMultiplication();
  CheckDivision();
  CheckRoot();
  CheckMoreGames();
}

// Both bounds are inclusive. The value itself is the row index, so the table needs a row for every
// value the ranges cover.
void CommonUIController::CheckRange(int first, int last) {
  const int value = EnumManager::Instance->Panel_Status;
  if (value < first || value > last) return;
  Run(runtime(), app::BackTable()[size_t(value)]);
}

void CommonUIController::CheckAtHome() { CheckRange(EnumManager::HomePanel, EnumManager::GameExitPanel); }
void CommonUIController::CheckAtAddition() {
  CheckRange(EnumManager::AdditionHomePanel, EnumManager::AdditionGameOverPanel);
}
void CommonUIController::CheckSubstraction() {
  CheckRange(EnumManager::SubstractionHomePanel, EnumManager::SubstractionGameOverPanel);
}
void CommonUIController::CheckMultiplication() {
  CheckRange(EnumManager::MultiplicationHomePanel, EnumManager::MultiplicationGameOverPanel);
}
void CommonUIController::CheckDivision() {
  CheckRange(EnumManager::DivisionHomePanel, EnumManager::DivisionGameOverPanel);
}
void CommonUIController::CheckRoot() { CheckRange(EnumManager::RootHomePanel, EnumManager::RootGameOverPanel); }
void CommonUIController::CheckMoreGames() {
  CheckRange(EnumManager::MoreGamesHomePanel, EnumManager::MoreGamesMatchWinPanel);
}
