#include "app/home_manager.hpp"

#include "app/all_panel.hpp"
#include "app/more_game_handler.hpp"
#include "app/store_links.hpp"
#include "platform/core/runtime.hpp"
#include "platform/services/share.hpp"
#include "settings/audio_manager.hpp"

namespace {
void SetPanel(EnumManager::Panel value) { EnumManager::Instance->Panel_Status = value; }
void Click() { AudioManager::Instance->PlayClickClip(); }
void Show(const nb::Ref<nb::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void HomeManager::GoModuleHome(EnumManager::Panel value, nb::GameObject* panel) {
  AudioManager::Instance->StartStopMusicAtOtherScreen(0);  // music is a home-screen thing
  Click();
  SetPanel(value);
  if (panel) panel->SetActive(true);
  Show(AllPanel::Instance->HomePanel, false);
}

void HomeManager::GoAdditionHomePanel() {
  GoModuleHome(EnumManager::AdditionHomePanel, AllPanel::Instance->AdditionHomePanel.get());
}
void HomeManager::GoSubstractionHomePanel() {
  GoModuleHome(EnumManager::SubstractionHomePanel, AllPanel::Instance->SubstractHomePanel.get());
}
void HomeManager::GoMultiplicationHomePanel() {
  GoModuleHome(EnumManager::MultiplicationHomePanel, AllPanel::Instance->MultiplicationHomePanel.get());
}
void HomeManager::GoDivisionHomePanel() {
  GoModuleHome(EnumManager::DivisionHomePanel, AllPanel::Instance->DivisionHomePanel.get());
}
void HomeManager::GoRootHomePanel() {
  GoModuleHome(EnumManager::RootHomePanel, AllPanel::Instance->RootHomePanel.get());
}
void HomeManager::GoMoreGamesHomePanel() {
  GoModuleHome(EnumManager::MoreGamesHomePanel, MoreGameHandler::Instance->MoreGamesHomePanel.get());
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
