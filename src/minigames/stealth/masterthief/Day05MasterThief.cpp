/*
 * Hands the day's player and last check point to the theft, then turns the theft's result into
 * this level's own state, after a separate delay for victory and for failure.
 */
#include "minigames/stealth/masterthief/Day05MasterThief.h"

#include "minigame/core/Waits.h"
#include "minigames/stealth/masterthief/MasterThief.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"

namespace Cellblock {

void Day05MasterThief::OnStart() {
    MiniGameBase::OnStart();
    StartRoutine(startTheft());
}

Routine Day05MasterThief::startTheft() {
    // MasterThief::OnStart hides the paper marker, so a resumed theft begun before it ran would
    // lose the marker it had just shown.
    co_await WaitFrames(k_FramesToStart);
    if (!m_MasterThief || !m_PlayerData.MasterThiefPlayer) co_return;
    const auto completed = [level = Ref<Day05MasterThief>(*this)](MiniGamePartBase&,
                                                                  MiniGamePartBase::eCompletedType i_Type) {
        // The callback may outlive the level, hence the held Ref and this test.
        if (level) level->theftCompletedCallback(i_Type);
    };
    m_MasterThief->StartMiniGame(*m_PlayerData.MasterThiefPlayer, s_LastCheckPoint, completed);
}

void Day05MasterThief::theftCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    if (i_CompletedType == MiniGamePartBase::eCompletedType::Victory)
        setState(eState::Completed, m_DelayToVictory);
    else
        setState(eState::Fail, m_DelayToFail);
}

} // namespace Cellblock
