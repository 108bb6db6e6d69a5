#include "hub/arcade/ArcadeScreen.h"

#include "engine/ui/Button.h"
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
    // Neither of these starts or leaves a game: the cabinet's own display does. A button that does nothing when
    // pressed is not offered.
    for (const Ref<Button>& button : {m_ExitButton, m_PlayRVButton, m_PlayCoinButton})
        button->Object().SetActive(false);
}

void ArcadeScreen::stateUpdatedCallback(ArcadeMachineRoot&, ArcadeMachineRoot::eState i_State) {
    if (i_State == ArcadeMachineRoot::eState::Completed) showMenu();
}

} // namespace Cellblock
