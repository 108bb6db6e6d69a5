/*
 * Runs the mission from the closing of the hint to the first contact. Joystick callbacks steer the
 * player while input works, and a contact sets a flag that shuts off both the input and any later
 * contact. A failure schedules its state at once, whereas a win waits for the player's knife clip
 * to call KillCompleted.
 */
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"

#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayBase.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

void MiniGameAssassinInHallway::PlayerTriggerToVictim(CharacterPlayerAssassinInHallway& i_Player,
                                                      CharacterAssassinInHallwayVictim& i_Victim) {
    if (!InputWorks()) return;
    // The state is still Playing until the kill is reported, so this flag is what keeps a witness
    // touched during the attack from failing the mission.
    m_KnifeHitAnimation = true;
    i_Player.StartKnifeHit(i_Victim);
    // Witnesses hear of the win now, and so start turning while the attack is still under way.
    OnPlayerWin.Raise(*this, i_Player);
}

void MiniGameAssassinInHallway::PlayerTriggerToObstacle(CharacterPlayerAssassinInHallway& i_Player,
                                                        CharacterAssassinInHallwayBase& i_Character) {
    if (!InputWorks()) return;
    m_FallAnimation = true;
    i_Character.StartGetHitAnimation();
    i_Player.StartFailAnimation();
    setState(eState::Fail, m_DelayToFail);
    OnPlayerFail.Raise(*this, i_Player);
}

void MiniGameAssassinInHallway::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameBase::OnHintClosed, &MiniGameAssassinInHallway::hintClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &MiniGameAssassinInHallway::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &MiniGameAssassinInHallway::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &MiniGameAssassinInHallway::dragCallback);
}

void MiniGameAssassinInHallway::OnStart() {
    MiniGameBase::OnStart();
    m_KnifeHitAnimation = false;
    m_CharacterPlayer->Clear();
    m_CameraIdle->Activate();
}

void MiniGameAssassinInHallway::hintClosedCallback() {
    // Play begins only once the camera has moved into place, so touches on the joystick during the
    // move do nothing.
    activateCamera(m_CameraPlay, [this] {
        CameraRoot().SetTarget(Cellblock::CameraRoot::eTargetType::Player);
        SetState(eState::Playing);
    });
}

void MiniGameAssassinInHallway::tapDownCallback() {
    if (InputWorks()) m_CharacterPlayer->SetWalk();
}

void MiniGameAssassinInHallway::tapUpCallback() {
    // Letting go after a contact is ignored, or it would set the player idle in the middle of his
    // attack or fall.
    if (InputWorks()) m_CharacterPlayer->SetIdle();
}

void MiniGameAssassinInHallway::dragCallback(Vec2 i_Drag, float, Vec2) {
    // Taking x before y measures the angle from straight up: a drag of (0, 1) gives 0 degrees, (1,
    // 0) gives 90 and (-1, 0) gives -90.
    if (InputWorks()) m_CharacterPlayer->SetRotationTarget(Euler(0, std::atan2(i_Drag.x, i_Drag.y) * k_RadToDeg, 0));
}

} // namespace Cellblock
