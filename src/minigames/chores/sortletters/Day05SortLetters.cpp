/*
 * Runs the mail level in one of three ways, chosen by `m_GameLoadType`. In the simple and green
 * modes the player walks and the desk's trigger leads to `deskReached`; in the yellow mode a short
 * routine calls it. From there the `SortLetters` part takes over, and its callback ends the level
 * through `setState` or, in the yellow mode, hands the result to the completed controller. The
 * step moves forward only, which keeps the part from being started twice.
 */
#include "minigames/chores/sortletters/Day05SortLetters.h"

#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/sortletters/SortLetters.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"

namespace Cellblock {

void Day05SortLetters::OnEnable() {
    MiniGameBase::OnEnable();
    if (const Ref<Marker>& desk = m_SortLetterData.Marker; desk && desk->Trigger())
        Listen(desk->Trigger()->OnTriggerUpdated, &Day05SortLetters::deskMarkerCallback);
}

void Day05SortLetters::OnStart() {
    MiniGameBase::OnStart();
    Cellblock::CameraRoot& rig = CameraRoot();
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    switch (m_GameLoadType) {
    case eGameLoadType::Simple:
        if (m_FailGO) m_FailGO->Object().SetActive(false);
        rig.StartFollowToPlayer(*m_CamerasData.Default, true);
        mover.SetInputWorks(true);
        MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
        break;
    // The one mode that neither turns input on nor opens the walking screen, since the player
    // begins at the desk.
    case eGameLoadType::YellowMarker:
        rig.Object().SetPosition(m_PlayerData.CharacterPlayerRun->Object().Position());
        rig.StartFollowToPlayer(*m_CamerasData.Yellow, true);
        StartRoutine(startAtDesk());
        break;
    case eGameLoadType::GreenMarker:
        if (m_FailGO) m_FailGO->Object().SetActive(false);
        rig.StartFollowToPlayer(*m_CamerasData.Yellow, true);
        mover.SetInputWorks(true);
        MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
        m_SortLetterData.Marker->Object().SetParent(&Object());
        break;
    }
}

void Day05SortLetters::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// Lets two frames pass so that the part is not started from inside `OnStart`. If the desk's
// trigger fires in the meantime, the call below finds the step already changed and does nothing.
Routine Day05SortLetters::startAtDesk() {
    co_await NextFrame{};
    co_await NextFrame{};
    deskReached();
}

void Day05SortLetters::deskMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside) deskReached();
}

void Day05SortLetters::deskReached() {
    // The trigger reports each time the player steps in, and the routine can get here as well;
    // only the first call passes.
    if (m_StateProgression != eStateProgression::WalkToSort) return;
    setStateProgression(eStateProgression::MiniGame);
    m_SortLetterData.Marker->Hide();
    // The part calls this back later, so the level is held as a `Ref` and tested before use
    // instead of capturing a bare `this`.
    const auto completed = [level = Ref<Day05SortLetters>(*this)](MiniGamePartBase&,
                                                                  MiniGamePartBase::eCompletedType i_Type) {
        if (level) level->sortLettersCompletedCallback(i_Type);
    };
    m_SortLetterData.SortLetters->StartMiniGame(*m_PlayerData.PlayerMoveController, completed);
}

void Day05SortLetters::sortLettersCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    const bool isVictory = i_CompletedType == MiniGamePartBase::eCompletedType::Victory;
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    // Leaves before any `setStateProgression` or `setState`, so the step stays at `MiniGame` and
    // the controller alone carries out the ending.
    if (m_GameLoadType == eGameLoadType::YellowMarker) {
        if (isVictory)
            m_MiniGameYellowCompletedController->StartCompletedSequence(mover);
        else
            m_MiniGameYellowCompletedController->StartFailSequence(mover);
        return;
    }
    if (isVictory) {
        setStateProgression(eStateProgression::Completed);
        CameraRoot().StartFollowToPlayer(*m_CamerasData.Default);
        setState(eState::Completed, m_DelayToCompleted);
    } else if (m_GameLoadType == eGameLoadType::GreenMarker) {
        // A fixed, short delay instead of `m_DelayToFail`, because this mode plays no fail
        // animation and switches to no fail camera that would need the time.
        setState(eState::Fail, 0.5f);
    } else {
        // Animation and camera start first; the level fails only after `m_DelayToFail`, 2 s by
        // default, which leaves them time to be seen.
        m_FailGO->StartFailAnimation();
        m_CamerasData.Fail->Activate();
        setState(eState::Fail, m_DelayToFail);
    }
}

} // namespace Cellblock
