/*
 * Starts the fight shortly after the scene and turns its result into the end state, each outcome
 * with its own delay. On a win the player sets off along the exit path and the door opens before
 * that delay has run.
 */
#include "minigames/stealth/hitmaster/Day05HitMaster.h"

#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/hitmaster/HitMaster.h"

namespace Cellblock {

void Day05HitMaster::OnStart() {
    MiniGameBase::OnStart();
    StartRoutine(startFight());
}

Routine Day05HitMaster::startFight() {
    // StartMiniGame shows the arms that HitMaster::OnStart hides, so it has to come after that.
    co_await WaitFrames(2);
    // The callback holds a Ref and tests it, since the fight may report after this object is gone.
    m_HitMaster->StartMiniGame(
        *m_PlayerData.HitMasterPlayer, s_LastCheckPoint,
        [self = Ref<Day05HitMaster>(*this)](MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type) {
            if (self) self->completedCallback(i_Part, i_Type);
        });
}

void Day05HitMaster::completedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Type) {
    // Any result other than Victory counts as a loss.
    if (i_Type != MiniGamePartBase::eCompletedType::Victory) {
        setState(eState::Fail, m_DelayToFail);
        return;
    }
    m_PlayerData.PlayerMoveController->StartMove(m_ExitData.Path, true, {}, false);
    m_ExitData.Door->SetIsOpen(true);
    setState(eState::Completed, m_DelayToVictory);
}

} // namespace Cellblock
