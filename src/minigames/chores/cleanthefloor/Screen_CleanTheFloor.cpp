/*
 * Shows the hints, joystick and health for both forms of the floor cleaning, driven by the state
 * events each of them raises. Bumps arrive by a global event and cost one health each, and the
 * loss of the last is raised for whichever game is in play. The level and the part both hear it,
 * and each ignores it outside its own MiniGame state.
 */
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"

#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"

namespace Cellblock {

void HealthIndicatorUI::Activate() {
    m_Active->SetActive(true);
    m_Inactive->SetActive(false);
}

void HealthIndicatorUI::Deactivate() {
    m_Active->SetActive(false);
    m_Inactive->SetActive(true);
}

bool HealthIndicatorUI::IsActive() const {
    // Asks about the whole hierarchy, so even a full pip answers false while the screen above it
    // is hidden.
    return m_Active->IsActiveInHierarchy();
}

void Screen_CleanTheFloor::SetHealth(int i_Health) {
    m_Health = i_Health;
    for (size_t index = 0; index < m_HealthIndicators.size(); ++index) {
        // With a health of 2 and three pips, pips 0 and 1 are filled and pip 2 is emptied.
        if (int(index) < i_Health)
            m_HealthIndicators[index]->Activate();
        else
            m_HealthIndicators[index]->Deactivate();
    }
}

void Screen_CleanTheFloor::Open() {
    showJoystick(false);
    // Refilled before the base class opens the screen, so a new run doesn't show the health left
    // from the last one.
    SetHealth(k_MaxHealth);
    Screen_MiniGameBase::Open();
}

void Screen_CleanTheFloor::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(CleanTheFloor::OnStateProgressionUpdated, &Screen_CleanTheFloor::stateProgressionUpdatedCallback);
    Listen(CleanTheFloorV2::OnStateProgressionUpdated, &Screen_CleanTheFloor::partStateProgressionUpdatedCallback);
    Listen(CleanFloorAvoidObject::OnTriggered, &Screen_CleanTheFloor::avoidObjectTriggeredCallback);
}

void Screen_CleanTheFloor::stateProgressionUpdatedCallback(CleanTheFloor&, CleanTheFloor::eStateProgression i_State) {
    using enum CleanTheFloor::eStateProgression;
    // Opening and closing aren't handled here, unlike for the part, whose None and Completed
    // states do both.
    switch (i_State) {
    case HintCleanTheFloor:
    case HintDontTouchObject:
    case InputHint:
        showJoystick(false);
        ShowCurrentInfoScreen();
        break;
    case MiniGame: showJoystick(true); break;
    default: showJoystick(false); break;
    }
}

void Screen_CleanTheFloor::partStateProgressionUpdatedCallback(CleanTheFloorV2&,
                                                               CleanTheFloorV2::eStateProgression i_State) {
    using enum CleanTheFloorV2::eStateProgression;
    switch (i_State) {
    // Listed for completeness of the switch: the part returns to this state without raising an
    // event.
    case WaitStart: break;
    case None:
        Open();
        showJoystick(false);
        break;
    case HintCleanTheFloor:
    case HintDontTouchObject:
    case InputHint:
        showJoystick(false);
        ShowCurrentInfoScreen();
        break;
    case MiniGame: showJoystick(true); break;
    case Victory:
    case Lose: showJoystick(false); break;
    case Completed: Close(); break;
    }
}

void Screen_CleanTheFloor::avoidObjectTriggeredCallback() {
    // Three bumps take the health from 3 to 0, and the third raises the event. A fourth stops
    // here, so the event comes once for each filling.
    if (m_Health <= 0) return;
    SetHealth(m_Health - 1);
    if (m_Health <= 0) OnHealthIsOver.Raise();
}

void Screen_CleanTheFloor::showJoystick(bool i_IsShown) {
    if (m_InputJoystick) m_InputJoystick->SetActive(i_IsShown);
}

} // namespace Cellblock
