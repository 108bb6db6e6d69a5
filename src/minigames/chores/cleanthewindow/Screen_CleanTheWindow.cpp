/*
 * Drives the tutorial screen from the window's phase event: it opens with its panel hidden,
 * reveals the panel for the Tutorial phase, hides it with an animation once washing starts and
 * closes on completion. The panel's button just raises OnTutorialClosed; the panel itself waits
 * for the phase to change.
 */
#include "minigames/chores/cleanthewindow/Screen_CleanTheWindow.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_CleanTheWindow::Open() {
    // Hidden before the base opens the screen, so a panel left active does not show ahead of its
    // phase.
    m_Tutorial.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_CleanTheWindow::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_Tutorial.Button->OnClick, [] { OnTutorialClosed.Raise(); });
    Listen(CleanTheWindow::OnStateProgressionUpdated, &Screen_CleanTheWindow::progressionCallback);
}

void Screen_CleanTheWindow::progressionCallback(CleanTheWindow&, CleanTheWindow::eStateProgression i_State) {
    using enum CleanTheWindow::eStateProgression;
    switch (i_State) {
    case AnimationToTutorial: Open(); break;
    case Tutorial: m_Tutorial.Root->Object().SetActive(true); break;
    case MiniGame: m_Tutorial.Root->StartHideAnimationAndDisable(); break;
    case Completed: Close(); break;
    case WaitStart:
    case GameOver: break;
    }
}

} // namespace Cellblock
