/*
 * Shows and hides the theft's tutorial and joystick by following the steps that Day5StealKeys
 * announces, from PlayerGotoStart, which opens it, to Completed, which closes it.
 */
#include "minigames/stealth/day5start/Screen_Day5StealKeys.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_Day5StealKeys::Open() {
    // Both are hidden before the base class opens the screen, so neither appears ahead of its
    // step.
    if (m_Tutorial.Root) m_Tutorial.Root->Object().SetActive(false);
    if (m_Input) m_Input->SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_Day5StealKeys::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    // The click does not hide the tutorial itself. Day5StealKeys answers with CameraToTarget, and
    // progressionCallback() hides it then.
    if (m_Tutorial.Button) Listen(m_Tutorial.Button->OnClick, [this] { OnTutorialClosed.Raise(*this); });
    Listen(Day5StealKeys::OnStateProgressionUpdated, &Screen_Day5StealKeys::progressionCallback);
}

void Screen_Day5StealKeys::progressionCallback(Day5StealKeys&, Day5StealKeys::eStateProgression i_Progression) {
    using enum Day5StealKeys::eStateProgression;
    switch (i_Progression) {
    case PlayerGotoStart: Open(); break;
    case Tutorial: m_Tutorial.Root->Object().SetActive(true); break;
    case CameraToTarget: m_Tutorial.Root->StartHideAnimationAndDisable(); break;
    case MiniGame: m_Input->SetActive(true); break;
    case StealCompleted: m_Input->SetActive(false); break;
    case Completed: Close(); break;
    case WaitStart: break;
    }
}

} // namespace Cellblock
