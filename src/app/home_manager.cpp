/*
 * Carries out the home screen's button actions. Moves between screens write the shared
 * Panel_Status and switch panels on or off together, since the back key reads the value while the
 * player sees the panels. Actions that leave the game are packed into a callback, which the gate
 * runs after a right answer, or which runs at once when no gate is set; failures end in a toast.
 */
#include "app/home_manager.hpp"

#include "app/grown_up_gate.hpp"
#include "app/more_game_handler.hpp"
#include "app/shell_rules.hpp"
#include "app/store_links.hpp"
#include "app/toast.hpp"
#include "corner/grown_up_corner.hpp"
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

// A null panel is tolerated, but the value still changes and the home screen is still hidden.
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

// The settings lie over the home screen, so HomePanel stays active and closing only has to restore
// the value and hide the overlay. The exit dialog works the same way.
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

// Also reached by Ctrl+Q through CommonUIController::QuitByKey, so the kiosk rule holds for the
// key as well.
void HomeManager::ExitYes() {
  Click();
  // A kiosk keeps the game running: yes only closes the dialog. The exit button stays, because
  // the back key on the home screen opens this dialog anyway.
  if (app::KioskMode(runtime().Service<app::ShellRules>())) {
    SetPanel(EnumManager::HomePanel);
    Show(AllPanel::Instance->GameExitPanel, false);
    return;
  }
  runtime().device.Quit();
}

void HomeManager::ExitNo() {
  Click();
  SetPanel(EnumManager::HomePanel);
  Show(AllPanel::Instance->GameExitPanel, false);
}

void HomeManager::Note(const char* text) {
  if (toast) toast->Show(text);
}

// The kiosk check comes before the gate, so nobody answers a question for a link that cannot open.
// The fallback is tried only on NotHandled; another failure goes straight to the toast. For
// RateGame, a device that does not handle the DetailsScheme address gets the DetailsWeb one, and
// the toast appears only if that is not opened either.
void HomeManager::LeaveFor(std::string address, std::string fallback) {
  if (app::KioskMode(runtime().Service<app::ShellRules>())) return Note(toast_texts::NotAvailable);
  // The gate may run this long after LeaveFor has returned, so the lambda owns both strings
  // instead of referring to the parameters.
  auto open = [this, address = std::move(address), fallback = std::move(fallback)] {
    nb::Device& device = runtime().device;
    nb::LinkResult result = device.OpenURL(address);
    if (result == nb::LinkResult::NotHandled && !fallback.empty()) result = device.OpenURL(fallback);
    if (result != nb::LinkResult::Opened) Note(toast_texts::CannotOpenLinks);
  };
  if (gate)
    gate->Ask(std::move(open));
  else
    open();
}

void HomeManager::RateGame() {
  Click();
  const std::string& id = runtime().device.identifier;  // the installed app's own, read now
  LeaveFor(std::string(store_links::DetailsScheme) + id, std::string(store_links::DetailsWeb) + id);
}

void HomeManager::ShareGame() {
  Click();
  if (app::KioskMode(runtime().Service<app::ShellRules>())) return Note(toast_texts::NotAvailable);
  // A missing share service counts as a failed copy. WentToSheet is asked only after SendText
  // succeeds, to tell a copied link, which needs a note, from an opened sheet.
  auto send = [this] {
    nb::Device& device = runtime().device;
    auto* share = runtime().Service<nb::Share>();
    const bool sent = share && share->SendText(device.productName, store_links::ShareText(device.identifier));
    if (!sent) return Note(toast_texts::CannotCopy);
    if (!share->WentToSheet()) Note(toast_texts::LinkCopied);  // a sheet shows itself
  };
  // A share sheet hands the link to other apps and people: that leaves the game.
  if (gate && runtime().backend().HasShareSheet())
    gate->Ask(std::move(send));
  else
    send();
}

void HomeManager::MoreGame() {
  Click();
  LeaveFor(std::string(store_links::DeveloperWeb) + std::string(store_links::DeveloperName), "");
}

void HomeManager::MoreGameSudoku() {
  Click();
  LeaveFor(std::string(store_links::DetailsWeb) + std::string(store_links::SudokuPackage), "");
}

// Unlike the store links this has no kiosk check, and it leaves Panel_Status alone, which is why
// the back key asks the corner itself whether it is open.
void HomeManager::OpenGrownUpCorner() {
  Click();
  // Captures a copy of the reference rather than this, and tests it when the gate lets the action
  // run.
  auto open = [ref = grownUpCorner] {
    if (ref) ref->Open();
  };
  if (gate)
    gate->Ask(std::move(open));
  else
    open();
}
