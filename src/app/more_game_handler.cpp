/*
 * Swaps the hub panel for one mini-game canvas and back, using object references that the layout
 * code fills in. Each Enter method runs BeginEntry first and sets Panel_Status before it shows or
 * hides anything. The Exit methods leave Panel_Status alone, so the caller must have set it. Show
 * passes over an empty reference, so a panel that was not assigned is simply skipped.
 */
#include "app/more_game_handler.hpp"

#include "game/enum_manager.hpp"
#include "platform/runtime/runtime.hpp"
#include "services/interstitial_ad_scene.hpp"
#include "settings/audio_manager.hpp"
#include "settings/pref_keys.hpp"

namespace {
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetPanel(EnumManager::Panel value) { EnumManager::Instance->Panel_Status = value; }
}  // namespace

void MoreGameHandler::Start() {
  if (Instance) {
    nb::Destroy(gameObject());
    return;
  }
  Instance = this;
}

// Both singletons are used without a test, so the audio manager and the ad scene must exist before
// a game can be entered.
void MoreGameHandler::BeginEntry() {
  AudioManager::Instance->PlayClickClip();
  InterstitialAdScene::Instance->ShowInterstitial_2();
}

void MoreGameHandler::Enter2048Game() {
  BeginEntry();
  SetPanel(EnumManager::MoreGames2048Panel);
  Show(Canvas2048, true);
  Show(MoreGamesHomePanel, false);
}

void MoreGameHandler::Exit2048Game() {
  Show(Canvas2048, false);
  Show(MoreGamesHomePanel, true);
}

void MoreGameHandler::EnterFifteenGame() {
  BeginEntry();
  SetPanel(EnumManager::MoreGames15Panel);
  Show(FifteenCanvas, true);
  // ExitFifteenGame leaves the win panel as it was, so one still active from the last visit is
  // hidden here.
  Show(FifteenWinPanel, false);
  Show(MoreGamesHomePanel, false);
  Show(FifteenController, true);
  // Written after the board was shown: it takes effect at the board's next showing.
  runtime().prefs.SetInt(std::string(pref_keys::FifteenFirst), 1);
}

void MoreGameHandler::ExitFifteenGame() {
  // The fifteen puzzle's pause freezes the clock; leaving must never leave every timer frozen.
  runtime().time.timeScale = 1;
  Show(FifteenCanvas, false);
  Show(FifteenController, false);
  Show(MoreGamesHomePanel, true);
}

void MoreGameHandler::EnterMatchGame() {
  BeginEntry();
  SetPanel(EnumManager::MoreGamesMatch);
  Show(MoreGamesHomePanel, false);
  Show(MatchCanvas, true);
}

void MoreGameHandler::ExitMatchGame() {
  Show(MoreGamesHomePanel, true);
  Show(MatchCanvas, false);
}

void MoreGameHandler::EnterPuzzleGame() {
  BeginEntry();
  SetPanel(EnumManager::MoreGamesPuzzle);
  Show(MoreGamesHomePanel, false);
  Show(PuzzleCanvas, true);
}

void MoreGameHandler::ExitPuzzleGame() {
  Show(MoreGamesHomePanel, true);
  Show(PuzzleCanvas, false);
}
