/*
 * Lets the player walk freely in and out of the gym, changing clothes at the locker and starting
 * exercises at their markers. The locker leads from WaitPlayer to WalkInGym and back, and an
 * exercise leads from WalkInGym through MiniGame to WalkInGym again. Trigger callbacks check
 * m_StateProgression first, so a marker touched during a change, an exercise or the walk away from
 * one does nothing. m_PlayerData is filled from whoever enters a marker, and the later callbacks
 * rely on it.
 */
#include "minigames/yard/gym/GymFreeWalkController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/Locker.h"
#include "minigames/yard/gym/GymMiniGameBase.h"

namespace Cellblock {

namespace {

constexpr int k_LockerDoor = 1;
constexpr std::string_view k_Open = "Open"; ///< the door's bool

} // namespace

// Either component may be absent from the object that entered, so callers check IsRefsInit before
// they use them.
void GymFreeWalkController::PlayerData::Init(SceneObject& i_Object) {
    PlayerMoveController = i_Object.Get<Cellblock::PlayerMoveController>();
    CharacterController = i_Object.Get<Cellblock::CharacterController>();
}

void GymFreeWalkController::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    // The door is shut while the player is in the gym and open while he is outside in his own
    // clothes. The other steps leave it as it was, so during a change it keeps its earlier
    // position.
    if (m_Door && i_Progression == eStateProgression::WalkInGym) m_Door->SetBool(k_Open, false);
    if (m_Door && i_Progression == eStateProgression::WaitPlayer) m_Door->SetBool(k_Open, true);
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void GymFreeWalkController::OnEnable() {
    const MarkerData& locker = m_LockerData.MarkerData;
    if (locker.Marker && locker.Marker->Trigger())
        Listen(locker.Marker->Trigger()->OnTriggerUpdated, &GymFreeWalkController::lockerMarkerCallback);
    if (locker.Zone) Listen(locker.Zone->OnTriggerUpdated, &GymFreeWalkController::lockerZoneCallback);
    for (const MiniGameData& exercise : m_MiniGames) {
        if (exercise.MarkerData.Marker && exercise.MarkerData.Marker->Trigger())
            Listen(exercise.MarkerData.Marker->Trigger()->OnTriggerUpdated,
                   &GymFreeWalkController::exerciseMarkerCallback);
    }
}

void GymFreeWalkController::OnStart() {
    m_LockerData.MarkerData.Marker->Object().SetActive(true);
    // Exercises become available only after the change at the locker, when changedCallback shows
    // their markers.
    showExerciseMarkers(false);
}

void GymFreeWalkController::lockerMarkerCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject& i_Target) {
    using enum eStateProgression;
    if (!i_IsHaveTriger || (m_StateProgression != WaitPlayer && m_StateProgression != WalkInGym)) return;
    m_PlayerData.Init(i_Target);
    if (!m_PlayerData.IsRefsInit()) return;
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_LockerData.MarkerData.Marker->Hide();

    // Read before the step changes on the next line, since the skin and the step that follows both
    // depend on where he came from. From WaitPlayer he goes through LockerToGym in the gym's skin
    // to WalkInGym; from WalkInGym he goes through LockerToWaitPlayer in his own skin to
    // WaitPlayer.
    const bool isGoingIn = m_StateProgression == WaitPlayer;
    SetStateProgression(isGoingIn ? LockerToGym : LockerToWaitPlayer);
    const std::string skin = isGoingIn ? m_LockerData.SkinName : GameConfig::Instance().Settings.Skin.PlayerSkinName();
    const eStateProgression next = isGoingIn ? WalkInGym : WaitPlayer;
    m_LockerData.Locker->ChangeSkin(*m_PlayerData.CharacterController, *m_PlayerData.PlayerMoveController, k_LockerDoor,
                                    skin, [self = Ref(*this), next] {
                                        // The change may finish after this controller is gone, so
                                        // the reference is tested before use.
                                        if (self) self->changedCallback(next);
                                    });
}

void GymFreeWalkController::changedCallback(eStateProgression i_Next) {
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    SetStateProgression(i_Next);
    // Shows the markers on the way in and hides them on the way out.
    showExerciseMarkers(i_Next == eStateProgression::WalkInGym);
}

void GymFreeWalkController::lockerZoneCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) {
    using enum eStateProgression;
    // Works on leaving the zone, not on entering it. The marker hidden by the change thus comes
    // back only once the player has stepped away, and does not reappear under his feet to start
    // another change.
    if (i_IsHaveTriger || (m_StateProgression != WaitPlayer && m_StateProgression != WalkInGym)) return;
    m_LockerData.MarkerData.Marker->Show();
}

void GymFreeWalkController::exerciseMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsHaveTriger,
                                                   SceneObject& i_Target) {
    if (!i_IsHaveTriger || m_StateProgression != eStateProgression::WalkInGym) return;
    m_PlayerData.Init(i_Target);
    if (!m_PlayerData.IsRefsInit()) return;
    // One callback serves all the exercises, so the trigger that fired is matched against each
    // marker to find which one was entered.
    const auto entry = std::find_if(m_MiniGames.begin(), m_MiniGames.end(), [&i_Trigger](const MiniGameData& i_Data) {
        return i_Data.MarkerData.Marker && i_Data.MarkerData.Marker->Trigger().Get() == &i_Trigger;
    });
    if (entry == m_MiniGames.end()) return;

    SetStateProgression(eStateProgression::MiniGame);
    m_LockerData.MarkerData.Marker->Hide();
    showExerciseMarkers(false);
    // The callback keeps the position in the list, which exerciseCompletedCallback needs to find
    // the way out of this exercise.
    const std::size_t index = std::size_t(entry - m_MiniGames.begin());
    entry->MiniGame->StartMiniGame(m_PlayerData.CharacterController.Get(), m_PlayerData.PlayerMoveController.Get(),
                                   false, [self = Ref(*this), index](MiniGamePartBase&, auto i_CompletedType) {
                                       if (self) self->exerciseCompletedCallback(index, i_CompletedType);
                                   });
}

void GymFreeWalkController::exerciseCompletedCallback(std::size_t i_Index,
                                                      MiniGamePartBase::eCompletedType i_CompletedType) {
    if (i_CompletedType == MiniGamePartBase::eCompletedType::Victory) {
        Animator& animator = m_PlayerData.CharacterController->Animator();
        animator.SetBool(EnumName(eAnimatorParameters::Victory), true);
        // The pose is held for m_VictoryAnimationTime before the player walks off; any other
        // result goes to the exit at once.
        Tweens::After(*this, m_VictoryAnimationTime, [this, i_Index] {
            m_PlayerData.CharacterController->Animator().SetBool(EnumName(eAnimatorParameters::Victory), false);
            exit(i_Index);
        });
    } else {
        exit(i_Index);
    }
    // Raised for every result, not just a victory, and without waiting for the pose or for the
    // walk away from the machine.
    OnGymCompleted.Raise(*this);
}

void GymFreeWalkController::exit(std::size_t i_Index) {
    CameraRoot::Instance().StartFollowToPlayer(*m_DefaultCamera);
    ShadowDistanceManager& shadows = ShadowDistanceManager::Instance();
    // Brings the shadows back to their default distance in step with the camera's return.
    shadows.SetShadowDistance(shadows.DefaultDistance(), m_DefaultCamera->Time(), m_DefaultCamera->Delay());
    // The step stays at MiniGame during this walk, so markers crossed on the way out start nothing
    // until exitWalkedCallback sets WalkInGym.
    m_PlayerData.PlayerMoveController->StartMove(m_MiniGames[i_Index].ExitPath, true,
                                                 Bound(*this, &GymFreeWalkController::exitWalkedCallback));
}

void GymFreeWalkController::exitWalkedCallback() {
    SetStateProgression(eStateProgression::WalkInGym);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    // The locker's marker was hidden along with the others when the exercise began, so it has to
    // come back too.
    showAllMarkers();
}

void GymFreeWalkController::showExerciseMarkers(bool i_IsShown) {
    for (const MiniGameData& exercise : m_MiniGames) {
        if (!exercise.MarkerData.Marker) continue;
        if (i_IsShown) {
            exercise.MarkerData.Marker->Show();
        } else {
            exercise.MarkerData.Marker->Hide();
        }
    }
}

void GymFreeWalkController::showAllMarkers() {
    m_LockerData.MarkerData.Marker->Show();
    showExerciseMarkers(true);
}

} // namespace Cellblock
