/*
 * Plays a scripted scene and then hands over control. Each step schedules the next with a timer or
 * a camera callback: the camera turns to the boss, he taunts and leaves, the cops walk in, and the
 * camera returns to the player. Only then does the player get his input and a marker to reach. The
 * marker starts a scripted walk, and the exit trigger at its end completes the mission. The
 * progression value makes sure that these two triggers count only in that order.
 */
#include "minigames/stealth/day3walks/Day3GotoStealthMaster.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/yard/drawfight/YardCrowdController.h"

namespace Cellblock {

namespace {

constexpr const char* k_SimpleMove = "Screen_SimpleMove";

} // namespace

void Day3GotoStealthMaster::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day3GotoStealthMaster::OnEnable() {
    MiniGameBase::OnEnable();
    const Ref<Marker> marker = m_PlayerData.Marker;
    if (marker && marker->Trigger())
        Listen(marker->Trigger()->OnTriggerUpdated, &Day3GotoStealthMaster::markerCallback);
    // Without this trigger nothing here completes the mission.
    if (m_ExitToStealth) Listen(m_ExitToStealth->OnTriggerUpdated, &Day3GotoStealthMaster::exitCallback);
}

void Day3GotoStealthMaster::OnStart() {
    MiniGameBase::OnStart();
    m_BossData.TextBuble->Hide(false);
    m_Arrow->SetActive(false);
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_PlayerData.Marker->Object().SetActive(false);
    m_CamerasData.Start->Activate(true);
    Tweens::After(*this, m_DelayToActivateBossCamera, [this] { turnToBoss(); });
    // The mission is Playing through the whole scene, while the player's input stays off until
    // freePlayer.
    SetState(eState::Playing);
    StartRoutine(startClaps());
}

Routine Day3GotoStealthMaster::startClaps() {
    // The claps start at the end of the next frame and not within OnStart.
    co_await NextFrame{};
    co_await EndOfFrame{};
    m_YardCrowdController->StartVictoryClaps();
}

void Day3GotoStealthMaster::turnToBoss() {
    // The two waits add up: the taunt comes after the camera has arrived and the boss's delay has
    // then passed.
    activateCamera(m_CamerasData.ToBoss, [this] { Tweens::After(*this, m_DelayToActivateBoss, [this] { taunt(); }); });
}

void Day3GotoStealthMaster::taunt() {
    m_BossData.TextBuble->Show(true);
    m_BossData.CharacterBase->Animator().SetTrigger("Taunt");
    m_YardCrowdController->StopClaps();
    // Timed from the start of the taunt, not from its end, so the delay has to cover the animation
    // and the reading of the bubble.
    Tweens::After(*this, m_DelayToBossExit, [this] { bossExit(); });
}

void Day3GotoStealthMaster::bossExit() {
    m_BossData.TextBuble->Hide(true);
    m_YardCrowdController->StartMove();
    m_CamerasData.BossExit->Activate();
    m_BossData.CharacterMoveController->StartMove(m_BossData.ExitPath, true, {}, true);
    m_Arrow->SetActive(true);
    // The boss is not waited for: the cops set off after this delay even if he is still on his
    // path.
    Tweens::After(*this, m_DelayToActivatePlayer, [this] { sendCops(); });
}

void Day3GotoStealthMaster::sendCops() {
    for (const CopData& cop : m_CopsData) {
        // The callback runs when the walk ends, long after this loop, so it holds its own copy of
        // the reference and tests it before use.
        const Ref<CharacterController> character = cop.Character;
        cop.CopMove->StartMove(
            cop.Path, true,
            [character] {
                if (character) character->Animator().SetBool("LookAround", true);
            },
            true);
    }
    const CameraAnimation& follow = *m_UniversalMainCameraController->DefaultCamera;
    CameraRoot().StartFollowToPlayer(follow);
    // Waits for the camera's own animation time, so control comes back when the view has reached
    // the player.
    Tweens::After(*this, follow.TimeAnimation(), [this] { freePlayer(); });
}

void Day3GotoStealthMaster::freePlayer() {
    // Set before the marker is shown, because markerCallback ignores a contact at any other step.
    SetStateProgression(eStateProgression::MoveToMarker);
    MenuManager::Instance().OpenMenuScreen(k_SimpleMove);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    m_PlayerData.Marker->Object().SetActive(true);
}

void Day3GotoStealthMaster::markerCallback() {
    // The step moves on below, so a second contact with the marker does nothing.
    if (m_StateProgression != eStateProgression::MoveToMarker) return;
    PlayerMoveController& player = *m_PlayerData.PlayerMoveController;
    player.SetInputWorks(false);
    MenuManager::Instance().CloseMenuScreen(k_SimpleMove);
    m_PlayerData.Marker->Hide();
    SetStateProgression(eStateProgression::AnimationMarker);
    // The camera lets go of the player and does not follow him on his walk out.
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
    // Moves the player by script, as his input is now off; this walk is what should bring him to
    // the exit trigger.
    player.StartMove(m_PlayerData.Marker->Target(), true, {}, false);
}

void Day3GotoStealthMaster::exitCallback() {
    // Ignores the exit until the marker has been reached, and after the first time, since the step
    // is then Completed.
    if (m_StateProgression != eStateProgression::AnimationMarker) return;
    SetStateProgression(eStateProgression::Completed);
    SetState(eState::Completed);
}

} // namespace Cellblock
