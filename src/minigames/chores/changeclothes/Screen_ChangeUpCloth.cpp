/*
 * Matches the hints on screen to the step of the chore. Open resets them, and from then on the
 * state event decides what is shown, with showOnly switching the three panels together.
 */
#include "minigames/chores/changeclothes/Screen_ChangeUpCloth.h"

namespace Cellblock {

void Screen_ChangeUpCloth::Open() {
    m_ExtraHandTip->SetActive(false);
    m_IsFirstDownToCloth = true;
    showOnly(nullptr);
    m_InputJoystick->SetActive(true);
    Screen_MiniGameBase::Open();
}

void Screen_ChangeUpCloth::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(ChangeUpCloth::OnStateProgressionUpdated, &Screen_ChangeUpCloth::stateProgressionUpdatedCallback);
}

void Screen_ChangeUpCloth::showOnly(const SceneObject* i_Panel) {
    for (SceneObject* panel : {m_TakeOff, m_Bath, m_HintDress}) panel->SetActive(panel == i_Panel);
}

void Screen_ChangeUpCloth::stateProgressionUpdatedCallback(ChangeUpCloth&,
                                                           ChangeUpCloth::eStateProgression i_Progression) {
    using enum ChangeUpCloth::eStateProgression;
    switch (i_Progression) {
    case AnimationToMarker: m_InputJoystick->SetActive(false); return HideStartHint();
    case WaitDownToClothTrigger:
        // The tip appears the first time a garment can be pulled after Open. The exchange clears
        // the flag, so the waits between later garments don't bring it back.
        if (std::exchange(m_IsFirstDownToCloth, false)) m_ExtraHandTip->SetActive(true);
        return showOnly(m_TakeOff);
    case DragTakeOffCloth: return m_ExtraHandTip->SetActive(false);
    case WaitDownWaterGun: return showOnly(m_Bath);
    case WaitDownToDressTrigger: return showOnly(m_HintDress);
    case Completed: return showOnly(nullptr);
    // The other drag states change nothing, so the hint of the step before stays up while the
    // finger is down.
    default: return;
    }
}

} // namespace Cellblock
