#include "app/home_manager.hpp"

#include "app/more_game_handler.hpp"
#include "app/store_links.hpp"
#include "game/all_panel.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/services/share.hpp"
#include "settings/audio_manager.hpp"

namespace {
void SetPanel(EnumManager::Panel value) { EnumManager::Instance->Panel_Status = value; }
void Click() { AudioManager::Instance->PlayClickClip(); }
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void HomeManager::ShowFromHome(EnumManager::Panel value, nb::GameObject* panel) {
  AudioManager::Instance->StartStopMusicAtOtherScreen(0);  // music is a home-screen thing
  Click();
  SetPanel(value);
  if (panel) panel->SetActive(true);
  Show(AllPanel::Instance->HomePanel, false);
}

void HomeManager::GoModuleHome(game::Module module) {
  const game::ModuleRow& row = game::RowOf(module);
  ShowFromHome(row.homePanel, AllPanel::Instance->PanelFor(row.homePanel));
}

void HomeManager::GoAdditionHomePanel() { GoModuleHome(game::Module::Addition); }
void HomeManager::GoSubstractionHomePanel() { GoModuleHome(game::Module::Subtraction); }
void HomeManager::GoMultiplicationHomePanel() { GoModuleHome(game::Module::Multiplication); }
void HomeManager::GoDivisionHomePanel() { GoModuleHome(game::Module::Division); }
void HomeManager::GoRootHomePanel() { GoModuleHome(game::Module::Root); }

void HomeManager::GoMoreGamesHomePanel() {
  ShowFromHome(EnumManager::MoreGamesHomePanel, MoreGameHandler::Instance->MoreGamesHomePanel.get());
}

void HomeManager::OpenHomeSettingPanel() {
  Click();
  SetPanel(EnumManager::HomeSettingPanel);
  Show(AllPanel::Instance->HomeSettingPanel, true);
}

void HomeManager::CloseHomeSettingPanel() {
  Click();
  SetPanel(EnumManager::HomePanel);
  Show(AllPanel::Instance->HomeSettingPanel, false);
}

void HomeManager::OpenExitPanel() {
  Click();
  SetPanel(EnumManager::GameExitPanel);
  Show(AllPanel::Instance->GameExitPanel, true);
}

void HomeManager::ExitYes() {
  Click();
  runtime().device.Quit();
}

void HomeManager::ExitNo() {
  Click();
  SetPanel(EnumManager::HomePanel);
  Show(AllPanel::Instance->GameExitPanel, false);
}

void HomeManager::RateGame() {
  Click();
  runtime().device.OpenURL(std::string(store_links::DetailsScheme) + runtime().device.identifier);
}

void HomeManager::ShareGame() {
  Click();
  nb::Device& device = runtime().device;
  if (auto* share = runtime().Service<nb::Share>())
    share->SendText(device.productName, store_links::ShareText(device.identifier));
  else
    runtime().log.Warning("no share sheet on this platform");
}

void HomeManager::MoreGame() {
  Click();
  runtime().device.OpenURL(std::string(store_links::DeveloperWeb) + std::string(store_links::DeveloperName));
}

void HomeManager::MoreGameSudoku() {
  Click();
  runtime().device.OpenURL(std::string(store_links::DetailsWeb) + std::string(store_links::SudokuPackage));
}
