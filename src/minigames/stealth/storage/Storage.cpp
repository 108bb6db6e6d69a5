/*
 * Starts the storage mission with free movement, runs its part after a wait of three frames, and
 * turns the part's result into the mission's end state.
 */
#include "minigames/stealth/storage/Storage.h"

#include "framework/screens/MenuManager.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

void Storage::OnStart() {
    MiniGameBase::OnStart();
    m_PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
    StartRoutine(startPart());
}

Routine Storage::startPart() {
    co_await WaitFrames(3);
    SetState(eState::Playing);
    // The part keeps this callback until it finishes, so the reference is checked before use in
    // case the mission is gone by then.
    const Ref<Storage> self = *this;
    m_StorageMiniGame->StartMiniGame(*m_PlayerMoveController,
                                     [self](MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Result) {
                                         if (self) self->partCompletedCallback(i_Result);
                                     });
}

void Storage::partCompletedCallback(MiniGamePartBase::eCompletedType i_Result) {
    // Victory and FailGameplay end the mission, each after its own delay; another result changes
    // nothing here.
    if (i_Result == MiniGamePartBase::eCompletedType::Victory) setState(eState::Completed, m_DelayWin);
    if (i_Result == MiniGamePartBase::eCompletedType::FailGameplay) setState(eState::Fail, m_DelayFail);
}

} // namespace Cellblock
