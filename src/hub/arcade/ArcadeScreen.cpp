#include "hub/arcade/ArcadeScreen.h"

#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/storage/StorageManager.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void ArcadeScreen::OnEnable() {
    Listen(ArcadeMachineRoot::OnStateUpdated, &ArcadeScreen::stateUpdatedCallback);
    showMenu();
    layOutButtons();
}

void ArcadeScreen::showMenu() {
    m_Gameplay->SetActive(false);
    m_Menu->Object().SetActive(true);
}

void ArcadeScreen::layOutButtons() {
    const SettingsData::ArcadeMachineData& settings = GameConfig::Instance().Settings.ArcadeMachine;
    const bool canAfford = StorageManager::Instance().CoinsAmount() >= settings.Cost;
    m_ExitButton->Object().SetActive(true);
    m_PlayCoinButton->Object().SetActive(settings.IsOpen());
    m_PlayCoinButton->SetInteractable(canAfford);
    m_PlayRVButton->Object().SetActive(settings.IsOpen() && !canAfford);
}

void ArcadeScreen::stateUpdatedCallback(ArcadeMachineRoot&, ArcadeMachineRoot::eState i_State) {
    if (i_State == ArcadeMachineRoot::eState::Completed) showMenu();
}

} // namespace Cellblock
