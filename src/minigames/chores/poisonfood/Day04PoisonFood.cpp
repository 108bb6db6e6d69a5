/*
 * Runs the level around the serving: the player walks to a marker, entering it starts the
 * PoisonTheFood part, and that part's result becomes the level's own state after a delay. Entering
 * the marker also records a checkpoint, which a later start reads to skip the walk and which
 * completion clears. The progression value guards the marker, so the part is started from
 * WalkToTable and not again.
 */
#include "minigames/chores/poisonfood/Day04PoisonFood.h"

#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/poisonfood/PoisonTheFood.h"

namespace Cellblock {

using enum Day04PoisonFood::eStateProgression;

// A failed level keeps its checkpoint, so the next start resumes at the counter; a completed one
// drops it and begins with the walk.
void Day04PoisonFood::SetState(eState i_State) {
    MiniGameBase::SetState(i_State);
    if (i_State == eState::Completed) ClearCheckPoint();
}

void Day04PoisonFood::OnEnable() {
    MiniGameBase::OnEnable();
    const Ref<Marker>& marker = m_PoisonTheFood.Marker;
    if (marker && marker->Trigger())
        Listen(marker->Trigger()->OnTriggerUpdated, &Day04PoisonFood::markerUpdatedCallback);
}

void Day04PoisonFood::OnStart() {
    MiniGameBase::OnStart();
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Default, true);
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        // Resuming neither gives the player input nor opens the movement screen, since there is no
        // walk to make.
        StartRoutine(resumeAtCounter());
        return;
    }
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day04PoisonFood::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == WalkToTable)
        SkipToMarker(*this, m_PlayerData.CharacterPlayerRun->Object(), *m_PoisonTheFood.Marker);
}

void Day04PoisonFood::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// Replays the marker's entry by hand, so a resumed level goes through the same steps as a walked
// one. The marker is switched off before the player is put on its spot, and the serving starts at
// the end of the frame rather than inside OnStart.
Routine Day04PoisonFood::resumeAtCounter() {
    Marker& marker = *m_PoisonTheFood.Marker;
    marker.Object().SetActive(false);
    m_PlayerData.CharacterPlayerRun->Object().SetPosition(marker.Object().Position());
    co_await EndOfFrame{};
    markerUpdatedCallback(*marker.Trigger(), true, m_PlayerData.CharacterPlayerRun->Object());
}

void Day04PoisonFood::markerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // Leaving the marker does nothing, and a second entry is ignored because the first has already
    // moved the progression on.
    if (!i_IsInside || m_StateProgression != WalkToTable) return;
    setStateProgression(MiniGame);
    s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    m_PoisonTheFood.Marker->Hide();
    // The callback holds a Ref to the level and tests it, as the result comes much later than this
    // call.
    const auto completed = [level = Ref<Day04PoisonFood>(*this)](MiniGamePartBase&,
                                                                 MiniGamePartBase::eCompletedType i_Type) {
        if (level) level->poisonTheFoodCompletedCallback(i_Type);
    };
    m_PoisonTheFood.PoisonTheFood->StartMiniGame(*m_PlayerData.CharacterPlayerRun, *m_PlayerData.PlayerMoveController,
                                                 completed);
}

void Day04PoisonFood::poisonTheFoodCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    // A loss leaves the progression at MiniGame and the checkpoint in place.
    if (i_CompletedType != MiniGamePartBase::eCompletedType::Victory) {
        setState(eState::Fail, m_FailDelay);
        return;
    }
    setStateProgression(GotoExit);
    setState(eState::Completed, m_CompletedDelay);
}

} // namespace Cellblock
