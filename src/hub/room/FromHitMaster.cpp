/*
 * Both the timer and a tap end in hide, and clearing m_IsWork there lets only the first of them
 * take down the bubble that StartSequence put up.
 */
#include "hub/room/FromHitMaster.h"

#include "minigame/core/Waits.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

void FromHitMaster::StartSequence() {
    m_IsWork = true;
    m_Bubble->Object().SetActive(true);
    StartRoutine(CallAfter(m_ShowTime, [this] { hide(); }));
}

void FromHitMaster::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &FromHitMaster::hide);
}

void FromHitMaster::hide() {
    if (std::exchange(m_IsWork, false)) m_Bubble->Hide(true);
}

} // namespace Cellblock
