/*
 * Plays the lead-in as a chain in which each step starts the next, through a timer or through the
 * callback of a camera move or a walk. The chain runs from the boss's close-up to his jeer, his
 * exit, the player's walk and the launch. The launch writes static and stored settings and then
 * resets the game, so these settings are what carries the choice of the sneak across the reset.
 */
#include "minigames/stealth/stealthmaster/StealthMasterFreeRunStartSequence.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "hub/freerun/FreeRunMarkerType.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

void StealthMasterFreeRunStartSequence::OnStart() {
    Day6MiniGamePartBase::OnStart();
    ReInit();
}

void StealthMasterFreeRunStartSequence::ReInit() {
    Day6MiniGamePartBase::ReInit();
    BossData& boss = m_BossData;
    if (!boss.CharacterBase) return;
    SceneObject& body = boss.CharacterBase->Object();
    // His pose is recorded on the first call only. Later calls come when he may already have run
    // off, and recording again would make that spot his default.
    if (!boss.WasInit) {
        boss.DefaultPosition = body.Position();
        boss.DefaultRotation = body.Rotation();
        boss.WasInit = true;
    }
    body.SetPosition(boss.DefaultPosition);
    body.SetRotation(boss.DefaultRotation);
    if (boss.TextBuble) boss.TextBuble->Hide(false);
}

void StealthMasterFreeRunStartSequence::StartMiniGame(PlayerMoveController& i_PlayerMoveController,
                                                      CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    Tweens::After(*this, m_DelayToActivateBossCamera, [this] { turnToBoss(); });
}

void StealthMasterFreeRunStartSequence::turnToBoss() {
    // The wait before the jeer is counted from the camera's callback, not from the start of its
    // move.
    activateCamera(m_CamerasData.ToBoss, [this] { Tweens::After(*this, m_DelayToActivateBoss, [this] { taunt(); }); });
}

void StealthMasterFreeRunStartSequence::taunt() {
    m_BossData.TextBuble->Show(true);
    m_BossData.CharacterBase->Animator().SetTrigger("Taunt");
    Tweens::After(*this, m_DelayToBossExit, [this] { bossExit(); });
}

void StealthMasterFreeRunStartSequence::bossExit() {
    m_BossData.TextBuble->Hide(true);
    m_CamerasData.BossExit->Activate();
    m_BossData.CharacterMoveController->StartMove(m_BossData.ExitPath, true, {}, true);
    // The timer starts together with the boss's run and does not wait for his arrival: at the
    // default of 4 the player sets off 4 seconds later, wherever the boss is by then.
    Tweens::After(*this, m_DelayToActivatePlayer, [this] { sendPlayer(); });
}

void StealthMasterFreeRunStartSequence::sendPlayer() {
    CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera);
    // The launch is handed over as the walk's callback, so the reset does not cut the walk off at
    // its start.
    m_PlayerMoveController->StartMove(m_PlayerPath, true, Bound(*this, &StealthMasterFreeRunStartSequence::launch),
                                      true);
}

void StealthMasterFreeRunStartSequence::launch() {
    // Without a marker type the load type falls back to YellowMarker. All of these values must be
    // written before ResetGame is called.
    FreeRunV2::s_GameLoadType = m_FreeRunMarkerType ? m_FreeRunMarkerType->GameLoadType : eGameLoadType::YellowMarker;
    FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::StealthMaster;
    MiniGameBase::s_LastCheckPoint = MiniGameBase::eCheckPoint::NoCheckPoint;
    // Written on each launch, so progress kept from an earlier sneak does not carry over into this
    // one.
    StorageManager::Instance().SetStealthMasterCompletedStage(-1);
    GameManager& game = GameManager::Instance();
    game.IsAutoStart = true;
    game.ResetGame();
}

} // namespace Cellblock
