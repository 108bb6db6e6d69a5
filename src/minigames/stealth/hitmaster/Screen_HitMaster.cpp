/*
 * Follows the fight's progression event: the screen opens before the tutorial, shows its panel,
 * hides it for the fight and closes at the end. The tutorial button only raises an event.
 */
#include "minigames/stealth/hitmaster/Screen_HitMaster.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_HitMaster::Open() {
    // The panel is hidden before the screen opens, so it stays out of sight until the Tutorial
    // step.
    m_Tutorial.Root->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_HitMaster::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_Tutorial.Button->OnClick, [] { OnTutorialClosed.Raise(); });
    Listen(HitMaster::OnStateProgressionUpdated, &Screen_HitMaster::progressionCallback);
}

void Screen_HitMaster::progressionCallback(HitMaster&, HitMaster::eStateProgression i_State) {
    using enum HitMaster::eStateProgression;
    switch (i_State) {
    case AnimationToTutorial: Open(); break;
    case Tutorial: m_Tutorial.Root->Object().SetActive(true); break;
    case GotoFight:
    case Fight: m_Tutorial.Root->StartHideAnimationAndDisable(); break;
    case Completed: Close(); break;
    case WaitStart: break;
    }
}

} // namespace Cellblock
