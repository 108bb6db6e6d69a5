/*
 * Follows the level's steps through a static event and shows only the control that the current
 * step needs. The hint's button answers through OnHintUnlockTheDoor, on which the level moves to
 * its next step.
 */
#include "minigames/stealth/unlockthedoor/Screen_UnlockTheDoor.h"

#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_UnlockTheDoor::Open() {
    // Both controls start hidden, whatever an earlier showing left behind; the steps bring them
    // back.
    m_InputJoystick->SetActive(false);
    m_HintUnlockDoor->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_UnlockTheDoor::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(UnlockTheDoor::OnStateProgressionUpdated, &Screen_UnlockTheDoor::stateProgressionUpdatedCallback);
}

void Screen_UnlockTheDoor::stateProgressionUpdatedCallback(UnlockTheDoor&,
                                                           UnlockTheDoor::eStateProgression i_Progression) {
    using enum UnlockTheDoor::eStateProgression;
    // The joystick is on only for the walk to the door, and the hint only from the arrival until
    // the unlocking starts.
    switch (i_Progression) {
    case GotoDoor: m_InputJoystick->SetActive(true); break;
    case AnimationToTargetDoor:
        m_InputJoystick->SetActive(false);
        HideStartHint();
        break;
    case Idle: m_HintUnlockDoor->Object().SetActive(true); break;
    case UnlockDoor: m_HintUnlockDoor->StartHideAnimationAndDisable(); break;
    case Completed: break;
    }
}

} // namespace Cellblock
