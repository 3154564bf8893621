#include "app/home_manager.hpp"

#include "app/all_panel.hpp"
#include "app/more_game_handler.hpp"
#include "app/shell_ready.hpp"
#include "app/store_links.hpp"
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

void HomeManager::GoModuleHome(EnumManager::Panel value, nb::GameObject* panel) {
  AudioManager::Instance->StartStopMusicAtOtherScreen(0);  // music is a home-screen thing
  Click();
  SetPanel(value);
  if (panel) panel->SetActive(true);
  Show(AllPanel::Instance->HomePanel, false);
}

void HomeManager::GoAdditionHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::AdditionHomePanel, AllPanel::Instance->AdditionHomePanel.get());
}
void HomeManager::GoSubstractionHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::SubstractionHomePanel, AllPanel::Instance->SubstractHomePanel.get());
}
void HomeManager::GoMultiplicationHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::MultiplicationHomePanel, AllPanel::Instance->MultiplicationHomePanel.get());
}
void HomeManager::GoDivisionHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::DivisionHomePanel, AllPanel::Instance->DivisionHomePanel.get());
}
void HomeManager::GoRootHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::RootHomePanel, AllPanel::Instance->RootHomePanel.get());
}
void HomeManager::GoMoreGamesHomePanel() {
  if (!app::ShellReady()) return;
  GoModuleHome(EnumManager::MoreGamesHomePanel, MoreGameHandler::Instance->MoreGamesHomePanel.get());
}

void HomeManager::OpenHomeSettingPanel() {
  if (!app::ShellReady()) return;
  Click();
  SetPanel(EnumManager::HomeSettingPanel);
  Show(AllPanel::Instance->HomeSettingPanel, true);
}

void HomeManager::CloseHomeSettingPanel() {
  if (!app::ShellReady()) return;
  Click();
  SetPanel(EnumManager::HomePanel);
  Show(AllPanel::Instance->HomeSettingPanel, false);
}

void HomeManager::OpenExitPanel() {
  if (!app::ShellReady()) return;
  Click();
  SetPanel(EnumManager::GameExitPanel);
  Show(AllPanel::Instance->GameExitPanel, true);
}

void HomeManager::ExitYes() {
  if (!app::ShellReady()) return;
  Click();
  runtime().device.Quit();
}

void HomeManager::ExitNo() {
  if (!app::ShellReady()) return;
  Click();
  SetPanel(EnumManager::HomePanel);
  Show(AllPanel::Instance->GameExitPanel, false);
}

void HomeManager::RateGame() {
  if (!app::ShellReady()) return;
  Click();
  runtime().device.OpenURL(std::string(store_links::DetailsScheme) + runtime().device.identifier);
}

void HomeManager::ShareGame() {
  if (!app::ShellReady()) return;
  Click();
  nb::Device& device = runtime().device;
  if (auto* share = runtime().Service<nb::Share>())
    share->SendText(device.productName, store_links::ShareText(device.identifier));
  else
    runtime().log.Warning("no share sheet on this platform");
}

void HomeManager::MoreGame() {
  if (!app::ShellReady()) return;
  Click();
  runtime().device.OpenURL(std::string(store_links::DeveloperWeb) + std::string(store_links::DeveloperName));
}

void HomeManager::MoreGameSudoku() {
  if (!app::ShellReady()) return;
  Click();
  runtime().device.OpenURL(std::string(store_links::DetailsWeb) + std::string(store_links::SudokuPackage));
}
