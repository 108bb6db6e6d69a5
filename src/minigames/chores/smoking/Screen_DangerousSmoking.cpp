/*
 * Switches the three panels of the smoking level: `Open` hides them all, the start of the level
 * shows the walk panel, and the steps that `DangerousSmoking` announces bring the hint and then
 * the gameplay. It keeps no step of its own, so the order of the panels is the order of the
 * events.
 */
#include "minigames/chores/smoking/Screen_DangerousSmoking.h"

#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_DangerousSmoking::Open() {
    m_SmokingHint->Object().SetActive(false);
    m_Walk->Object().SetActive(false);
    m_SmokingGameplay->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_DangerousSmoking::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(MiniGameBase::OnMiniGameStart, &Screen_DangerousSmoking::miniGameStartCallback);
    Listen(DangerousSmoking::OnStateProgressionUpdated, &Screen_DangerousSmoking::stateProgressionUpdatedCallback);
}

void Screen_DangerousSmoking::miniGameStartCallback(MiniGameBase& i_MiniGame) {
    // The start event is shared by all mini-games, so the type has to be checked first.
    if (i_MiniGame.MiniGameType() == GameConstants::eMiniGameType::DangerousSmoking) m_Walk->Object().SetActive(true);
}

void Screen_DangerousSmoking::stateProgressionUpdatedCallback(DangerousSmoking&,
                                                              DangerousSmoking::eStateProgression i_Progression) {
    using enum DangerousSmoking::eStateProgression;
    switch (i_Progression) {
    // Nothing to show: the walk panel comes with the start event.
    case GotoSmoking: break;
    case AnimationToTargetSmoking:
        m_Walk->StartHideAnimationAndDisable();
        HideStartHint();
        break;
    case SmokingHint:
        HideStartHint();
        m_SmokingHint->Object().SetActive(true);
        break;
    case Smoking:
        m_SmokingHint->StartHideAnimationAndDisable();
        m_SmokingGameplay->Object().SetActive(true);
        break;
    }
}

} // namespace Cellblock
