/*
 * Runs a level made of two parts, the note and the key theft, joined by walks to markers. Entering
 * a marker's trigger starts its part, and the part's completion callback picks what follows: the
 * note leads to the second walk, the theft to the level's result. The progression step decides
 * which marker may react. The stored check point decides whether a start begins at the note or
 * goes straight to the theft.
 */
#include "minigames/stealth/day5start/Day5StartSequence.h"

#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day5start/Day5StartNote.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"

namespace Cellblock {

namespace {

constexpr float k_BackToFollowTime = 2; ///< seconds

// A marker that is unset or has no trigger is passed over, so the level then gets no event from
// it.
void listenToMarker(Day5StartSequence& io_Level, const Ref<Marker>& i_Marker,
                    void (Day5StartSequence::*i_Handler)(TriggerGameObject&, bool, SceneObject&)) {
    if (i_Marker && i_Marker->Trigger()) io_Level.Listen(i_Marker->Trigger()->OnTriggerUpdated, i_Handler);
}

} // namespace

void Day5StartSequence::OnEnable() {
    MiniGameBase::OnEnable();
    listenToMarker(*this, m_NoteData.Marker, &Day5StartSequence::noteMarkerCallback);
    listenToMarker(*this, m_StealKeysData.Marker, &Day5StartSequence::stealMarkerCallback);
}

void Day5StartSequence::OnStart() {
    MiniGameBase::OnStart();
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    switch (s_LastCheckPoint.Value()) {
    case eCheckPoint::NoCheckPoint:
        m_UniversalMainCameraController
            ->GetCameraAnimation(EnumName(UniversalMainCameraController::eDay5CameraName::InCell))
            ->Activate(true);
        mover.SetInputWorks(true);
        // Hidden until the note part completes, whose callback shows it again.
        m_StealKeysData.Marker->Object().SetActive(false);
        MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
        break;
    case eCheckPoint::CheckPoint_01: {
        m_UniversalMainCameraController->IsWork = false;
        mover.SetInputWorks(true);
        m_NoteData.Marker->Object().SetActive(false);
        m_StealKeysData.Marker->Object().SetActive(false);
        const SceneObject& spot = m_StealKeysData.Marker->Object();
        SceneObject& player = m_PlayerData.CharacterPlayerRun->Object();
        // The theft's marker doubles as the retry spot: its position and rotation are used even
        // though the marker itself was just made inactive.
        player.SetPosition(spot.Position());
        player.SetRotation(spot.Rotation());
        CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
        StartRoutine(startStealAfterFrame());
        break;
    }
    default: break;
    }
}

// Waits for the next frame and then for its end, so the theft does not begin from inside OnStart.
// The state is set to Playing here because this path passes no marker.
Routine Day5StartSequence::startStealAfterFrame() {
    co_await NextFrame{};
    co_await EndOfFrame{};
    SetState(eState::Playing);
    startSteal();
}

void Day5StartSequence::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day5StartSequence::noteMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // The trigger also reports leaving, which is ignored. The step check lets the note start once:
    // the next line leaves WalkToNote, and a second entry returns here.
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToNote) return;
    setStateProgression(eStateProgression::MiniGame);
    m_NoteData.Marker->Hide();
    m_NoteData.Note->StartMiniGame(*m_PlayerData.CharacterPlayerRun, *m_PlayerData.PlayerMoveController,
                                   [this](MiniGamePartBase&, MiniGamePartBase::eCompletedType) {
                                       // The completion type is not looked at, so whatever way the
                                       // note part ends, the level goes on. The step changes
                                       // before the marker is shown, so stealMarkerCallback
                                       // already accepts an entry once the marker appears.
                                       setStateProgression(eStateProgression::WalkToSteal);
                                       m_StealKeysData.Marker->Show();
                                       const CameraAnimation& pose = *m_UniversalMainCameraController->DefaultCamera;
                                       // Blends from the note part's last camera back to following
                                       // the player over k_BackToFollowTime, unlike the check
                                       // point start, which passes a pose and a flag.
                                       CameraRoot().StartFollowToPlayer(pose.Object().Name(), pose.Rotation(),
                                                                        pose.HandPosition(), k_BackToFollowTime, 0,
                                                                        eEase::OutSine);
                                   });
}

void Day5StartSequence::stealMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToSteal) return;
    // Stored as the theft begins, so a failed theft is retried from the keys and not from the
    // note.
    s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    m_UniversalMainCameraController->IsWork = false;
    m_StealKeysData.Marker->Hide();
    startSteal();
}

void Day5StartSequence::startSteal() {
    // The note and the theft share the MiniGame step, and both marker handlers ignore entries
    // while it is set.
    setStateProgression(eStateProgression::MiniGame);
    m_StealKeysData.Day5StealKeys->StartMiniGame(*m_PlayerData.CharacterPlayerRun, *m_PlayerData.PlayerMoveController,
                                                 *m_PlayerData.AnimatorWeightSetter,
                                                 [this](MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Type) {
                                                     // With the default delays, a victory completes the
                                                     // level after 1 second, and another result fails it
                                                     // after 2 seconds.
                                                     if (i_Type == MiniGamePartBase::eCompletedType::Victory)
                                                         return setState(eState::Completed, m_DelayToCompleted);
                                                     setState(eState::Fail, m_DelayToFail);
                                                 });
}

void Day5StartSequence::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // The two checks run in sequence: called during WalkToNote, the first block changes the step
    // to WalkToSteal, so the second also matches and puts the player on the keys' marker in the
    // same call. During MiniGame neither applies.
    if (m_StateProgression == eStateProgression::WalkToNote) {
        setStateProgression(eStateProgression::WalkToSteal);
        m_NoteData.Marker->Object().SetActive(false);
        m_StealKeysData.Marker->Object().SetActive(true);
    }
    if (m_StateProgression == eStateProgression::WalkToSteal)
        m_PlayerData.CharacterPlayerRun->Object().SetPosition(m_StealKeysData.Marker->Object().Position());
}

} // namespace Cellblock
