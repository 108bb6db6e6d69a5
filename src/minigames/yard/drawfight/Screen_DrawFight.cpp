/*
 * Shows and hides the parts of the fight's screen as the level moves from step to step. The level
 * drives the screen through OnStateProgressionUpdated; the screen answers with just one event,
 * OnTutorialClosed, when the tutorial's button is clicked.
 */
#include "minigames/yard/drawfight/Screen_DrawFight.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_DrawFight::Open() {
    m_Draw->Object().SetActive(false);
    m_TutorialData.Root->Object().SetActive(false);
    m_InputJoystick->SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_DrawFight::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(DrawFight::OnStateProgressionUpdated, &Screen_DrawFight::stateProgressionUpdatedCallback);
    // The click only raises the event. The tutorial stays up until the level moves on to Fight,
    // whose case below hides it and brings in the drawing area.
    Listen(m_TutorialData.Button->OnClick, [this] { OnTutorialClosed.Raise(*this); });
}

void Screen_DrawFight::stateProgressionUpdatedCallback(DrawFight&, DrawFight::eStateProgression i_Progression) {
    using enum DrawFight::eStateProgression;
    switch (i_Progression) {
    case GotoMarker: m_InputJoystick->SetActive(true); break;
    case AnimationMarker:
        m_InputJoystick->SetActive(false);
        HideStartHint();
        break;
    case PrepareToFight: break;
    case FightTutorial:
        HideStartHint();
        m_InputJoystick->SetActive(false);
        m_TutorialData.Root->Object().SetActive(true);
        break;
    case Fight:
        m_TutorialData.Root->StartHideAnimationAndDisable();
        m_Draw->Object().SetActive(true);
        break;
    case Completed: m_Draw->StartHideAnimationAndDisable(); break;
    }
}

} // namespace Cellblock
