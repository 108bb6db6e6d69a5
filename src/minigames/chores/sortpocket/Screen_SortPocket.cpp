/*
 * Swaps the input areas and the briefing as the game's step changes. Open prepares the walk, with
 * the joystick alone; later steps take the joystick away, show the briefing, and finally replace
 * it with the drag area. The briefing's button only raises an event, and the game decides whether
 * to move on.
 */
#include "minigames/chores/sortpocket/Screen_SortPocket.h"

#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_SortPocket::Open() {
    m_SimpleInput->SetActive(false);
    m_JoystickInput->SetActive(true);
    m_MissionBriefing->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_SortPocket::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(SortPocket::OnStateProgressionUpdated, &Screen_SortPocket::stateProgressionUpdatedCallback);
}

void Screen_SortPocket::stateProgressionUpdatedCallback(SortPocket&, SortPocket::eStateProgression i_Progression) {
    using eStep = SortPocket::eStateProgression;
    switch (i_Progression) {
    // Nothing to do, as Open has already set the screen up for the walk.
    case eStep::GotoMarker: break;
    case eStep::AnimationToMarker:
        m_JoystickInput->SetActive(false);
        HideStartHint();
        break;
    case eStep::Tutorial: m_MissionBriefing->Object().SetActive(true); break;
    case eStep::SortPocket:
        m_MissionBriefing->StartHideAnimationAndDisable();
        m_SimpleInput->SetActive(true);
        break;
    }
}

} // namespace Cellblock
