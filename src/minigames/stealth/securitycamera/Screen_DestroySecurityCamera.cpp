/*
 * Shows the joystick and the sabotage button as the step events call for them. Both start hidden.
 */
#include "minigames/stealth/securitycamera/Screen_DestroySecurityCamera.h"

#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_DestroySecurityCamera::Open() {
    // Stays hidden until the GotoMarker event, which comes when the start hint is closed.
    m_InputJoystick->SetActive(false);
    m_DestroyCameraHint->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_DestroySecurityCamera::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(DestroySecurityCamera::OnStateProgressionUpdated,
           &Screen_DestroySecurityCamera::stateProgressionUpdatedCallback);
}

void Screen_DestroySecurityCamera::stateProgressionUpdatedCallback(
    DestroySecurityCamera&, DestroySecurityCamera::eStateProgression i_Progression) {
    using enum DestroySecurityCamera::eStateProgression;
    switch (i_Progression) {
    case GotoMarker: m_InputJoystick->SetActive(true); break;
    case AnimationMarker:
        m_InputJoystick->SetActive(false);
        HideStartHint();
        break;
    case Idle: m_DestroyCameraHint->Object().SetActive(true); break;
    // This step is announced twice, at the press and again after the camera flight, so the call
    // must bear being repeated.
    case RemoveNails: m_DestroyCameraHint->StartHideAnimationAndDisable(); break;
    // The later steps are played on the scene's own objects and need nothing here.
    default: break;
    }
}

} // namespace Cellblock
