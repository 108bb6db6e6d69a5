/*
 * Turns the level's published steps into what is on screen, and button clicks into events for the
 * level. Opening hides the joystick and both panels, and a later step brings back the part it
 * needs. A click never changes the step here: the screen waits for the level to answer with a new
 * one.
 */
#include "minigames/testminigame/Screen_TestMiniGame.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_TestMiniGame::Open() {
    m_InputJoystick->SetActive(false);
    m_MiniGameTutorial.Root->Object().SetActive(false);
    m_MiniGameGameplay.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_TestMiniGame::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_MiniGameTutorial.Close->OnClick, [this] { OnTutorialClose.Raise(*this); });
    Listen(m_MiniGameGameplay.Victory->OnClick, [this] { OnGameplayVictoryDown.Raise(*this); });
    Listen(m_MiniGameGameplay.Fail->OnClick, [this] { OnGameplayLoseDown.Raise(*this); });
    Listen(TestMiniGame::OnStateProgressionUpdated, &Screen_TestMiniGame::stateProgressionUpdatedCallback);
}

void Screen_TestMiniGame::stateProgressionUpdatedCallback(TestMiniGame&,
                                                          TestMiniGame::eStateProgression i_Progression) {
    using enum TestMiniGame::eStateProgression;
    // Set on every step rather than in the switch, so leaving GotoMarker by any route also hides
    // the joystick.
    m_InputJoystick->SetActive(i_Progression == GotoMarker);
    switch (i_Progression) {
    case MiniGameTutorial:
        HideStartHint();
        m_MiniGameTutorial.Root->Object().SetActive(true);
        break;
    case MiniGame:
        // The tutorial panel stays up after the click on Close until the level publishes this
        // step.
        m_MiniGameTutorial.Root->StartHideAnimationAndDisable();
        m_MiniGameGameplay.Root->Object().SetActive(true);
        break;
    case Victory:
    case Loose: m_MiniGameGameplay.Root->StartHideAnimationAndDisable(); break;
    default: break;
    }
}

} // namespace Cellblock
