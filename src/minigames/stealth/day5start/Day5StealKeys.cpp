/*
 * Runs the key theft from the walk to the start up to the walk through the door. The opening and
 * the ending are chains of arrival, camera and timer callbacks; between them, the guards' events
 * drive the play. Those events serve as signals to look over the whole guard list again, so the
 * shared attention flag and the player's reach layer reflect the group and not the last guard to
 * report. The theft ends when no guard has keys left.
 */
#include "minigames/stealth/day5start/Day5StealKeys.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/day5start/Screen_Day5StealKeys.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"

#include <ranges>

namespace Cellblock {

using eParameter = Day5StealKeys::eAnimatorParameters;

void Day5StealKeys::OnStart() {
    MiniGamePartBase::OnStart();
    // Kept out of the way while the player walks to his start position; startTheft() puts it up.
    if (m_Wall) m_Wall->SetActive(false);
}

void Day5StealKeys::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(Screen_Day5StealKeys::OnTutorialClosed, &Day5StealKeys::tutorialClosedCallback);
    for (const Ref<StealKeyGuard>& guard : m_StealKeyGuard) {
        if (!guard) continue;
        Listen(guard->OnStealUpdated, &Day5StealKeys::stealUpdatedCallback);
        Listen(guard->OnKeyUpdated, &Day5StealKeys::keyUpdatedCallback);
    }
}

void Day5StealKeys::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// Needs the character stored by StartMiniGame, so it must not be called before that.
Engine::Animator& Day5StealKeys::playerAnimator() const {
    return m_PlayerData.CharacterController->Animator();
}

void Day5StealKeys::StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                                  AnimatorWeightSetter& i_AnimatorWeightSetter, CompletedEvent i_CompletedEvent) {
    setStateProgression(eStateProgression::PlayerGotoStart);
    m_PlayerData = {i_PlayerMoveController, i_Player, i_AnimatorWeightSetter};
    playerAnimator().SetBool(EnumName(eParameter::StealKeys), true);
    // Input stays off through the walk, the tutorial and the camera's look at the guard, until
    // startTheft() turns it on.
    i_PlayerMoveController.SetInputWorks(false);
    i_PlayerMoveController.StartMove(m_PlayerStartPosition, true, Bound(*this, &Day5StealKeys::arrivedAtStartCallback));
    startMiniGame(std::move(i_CompletedEvent));
}

void Day5StealKeys::arrivedAtStartCallback() {
    activateCamera(m_CamerasData.Tutorial, [this] { setStateProgression(eStateProgression::Tutorial); });
}

void Day5StealKeys::tutorialClosedCallback(Screen_Day5StealKeys&) {
    // The screen's event is shared by the class, so a close outside the Tutorial step is ignored
    // and cannot start the theft a second time.
    if (m_StateProgression != eStateProgression::Tutorial) return;
    setStateProgression(eStateProgression::CameraToTarget);
    activateCamera(m_CamerasData.LookToTargetGuard,
                   [this] { Tweens::After(*this, m_CamerasData.DelayToMiniGame, &Day5StealKeys::startTheft); });
}

void Day5StealKeys::startTheft() {
    if (m_Wall) m_Wall->SetActive(true);
    for (const Ref<StealKeyGuard>& guard : m_StealKeyGuard) {
        guard->StartMove();
        guard->StartAttention();
    }
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    CameraRoot::Instance().StartFollowToPlayer(*m_CamerasData.MiniGame);
    // Set last: a steal event raised while the guards are being started above is still ignored by
    // stealUpdatedCallback().
    setStateProgression(eStateProgression::MiniGame);
}

void Day5StealKeys::stealUpdatedCallback(StealKeyGuard&, bool, bool) {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    // Asks the whole list instead of using the event's flags. If two guards see the player and one
    // loses him, the result stays true because of the other.
    const bool isSeen = std::ranges::any_of(
        m_StealKeyGuard, [](const Ref<StealKeyGuard>& i_Guard) { return i_Guard && i_Guard->IsHaveAttention(); });
    // The guards are told only when the shared result changes, not at each event.
    if (isSeen != m_StealProgressionData.IsHaveAttention) {
        m_StealProgressionData.IsHaveAttention = isSeen;
        for (const Ref<StealKeyGuard>& guard : m_StealKeyGuard)
            if (guard) guard->PlayerHaveAttention(isSeen);
    }
    // Called even when attention is unchanged, since a guard's HaveSteal() may have changed by
    // itself.
    refreshStealLayer();
}

void Day5StealKeys::refreshStealLayer() {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    // Being seen outweighs standing in reach: with one guard in reach and another watching, the
    // weight goes to 0. It goes to 1 only when unseen and within reach of some guard, blending
    // over k_StealLayerTime.
    const bool isStealing = !m_StealProgressionData.IsHaveAttention &&
                            std::ranges::any_of(m_StealKeyGuard, [](const Ref<StealKeyGuard>& i_Guard) {
                                return i_Guard && i_Guard->HaveSteal();
                            });
    m_PlayerData.AnimatorWeightSetter->SetWeight(k_StealLayer, isStealing ? 1 : 0, k_StealLayerTime);
}

void Day5StealKeys::keyUpdatedCallback(StealKeyGuard&, bool) {
    m_HapticsData.KeyStoled.Haptic();
    // With two guards carrying keys, the first theft leaves one, so only the layer is refreshed;
    // the second leaves none and starts the exit.
    const bool isAnyLeft = std::ranges::any_of(
        m_StealKeyGuard, [](const Ref<StealKeyGuard>& i_Guard) { return i_Guard && i_Guard->HaveKeys(); });
    if (isAnyLeft) return refreshStealLayer();
    if (m_StateProgression == eStateProgression::MiniGame) startExit();
}

void Day5StealKeys::startExit() {
    for (const Ref<StealKeyGuard>& guard : m_StealKeyGuard) {
        if (!guard) continue;
        guard->Exit();
        guard->SetHaveKeys(false);
    }
    setStateProgression(eStateProgression::StealCompleted);
    // Cleared directly, because refreshStealLayer() returns early once the step is no longer
    // MiniGame.
    m_PlayerData.AnimatorWeightSetter->SetWeight(k_StealLayer, 0, k_StealLayerTime);
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    mover.SetInputWorks(false);
    mover.StartMove(m_ExitDoorData.Path, true, Bound(*this, &Day5StealKeys::arrivedAtDoorCallback));
}

void Day5StealKeys::arrivedAtDoorCallback() {
    playerAnimator().SetBool(EnumName(eParameter::StealKeysLooking), true);
    activateCamera(m_CamerasData.Completed,
                   [this] { Tweens::After(*this, m_ExitDoorData.DelayToOpen, &Day5StealKeys::openDoor); });
}

void Day5StealKeys::openDoor() {
    playerAnimator().SetBool(EnumName(eParameter::StealKeysLooking), false);
    playerAnimator().SetTrigger(EnumName(eParameter::StealKeysOpenDoor));
    // This timer and the walk's timer below start together, so their delays are not added. With
    // the defaults the door opens after 1 second, the walk starts after 2, and victory follows 0.8
    // later, at 2.8 seconds.
    Tweens::After(*this, m_ExitDoorData.DelayToStartDoorAnimation, [this] {
        m_HapticsData.OpenDoor.Haptic();
        if (m_ExitDoorData.Door) m_ExitDoorData.Door->SetBool("IsOpen", true);
    });
    Tweens::After(*this, m_ExitDoorData.DelayToStartWalk, [this] {
        playerAnimator().SetBool(EnumName(eParameter::StealKeys), false);
        // No arrival callback is passed: the end is timed by DelayToCompleted, however long the
        // path is.
        m_PlayerData.PlayerMoveController->StartMove(m_ExitDoorData.PathInTargetRoom, true);
        Tweens::After(*this, m_ExitDoorData.DelayToCompleted, [this] {
            setStateProgression(eStateProgression::Completed);
            completed(eCompletedType::Victory);
        });
    });
}

} // namespace Cellblock
