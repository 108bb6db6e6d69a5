/*
 * Brings a finished round to its end by result. A win waits, opens the victory screen and goes on
 * once the claim is completed; a gameplay loss is announced first. Both then meet in gotoExit,
 * which starts the put-down animation, and the world is handed back only when that animation
 * raises its event. MiniGameCompleted stores the marker and the player first, because these later
 * callbacks read them.
 */
#include "minigames/yard/baseball/BaseballCompletedController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/yard/baseball/Baseball.h"
#include "minigames/yard/baseball/BaseballBat.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

void BaseballCompletedController::OnEnable() {
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, &BaseballCompletedController::claimCompletedCallback);
}

void BaseballCompletedController::MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                                                    PlayerMoveController& i_PlayerMoveController,
                                                    MiniGamePartBase::eCompletedType i_CompletedType) {
    m_MarkerDay6 = i_MarkerDay6;
    m_PlayerMoveController = i_PlayerMoveController;
    switch (i_CompletedType) {
    case MiniGamePartBase::eCompletedType::Victory:
        Tweens::After(*this, m_DelayToVictory, &BaseballCompletedController::openVictoryScreen);
        break;
    case MiniGamePartBase::eCompletedType::FailGameplay: m_FailData.Announce(*this, [this] { gotoExit(); }); break;
    case MiniGamePartBase::eCompletedType::FailRV:
        // This result skips the put-down exit here and is left wholly to the base class.
        Day6MiniGameMarkerCompletedController::MiniGameCompleted(i_MarkerDay6, i_MiniGame, i_PlayerMoveController,
                                                                 i_CompletedType);
        break;
    }
}

void BaseballCompletedController::openVictoryScreen() {
    // Set before the screen opens, so that a claim raised from then on is taken as this
    // controller's.
    m_CheckClaimCompleted = true;
    MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory");
}

void BaseballCompletedController::claimCompletedCallback() {
    // The claim event is static and so reaches every listener. Reading and clearing the flag in
    // one step ignores claims on other victory screens and lets one win exit only once.
    if (std::exchange(m_CheckClaimCompleted, false)) gotoExit();
}

void BaseballCompletedController::gotoExit() {
    CharacterPlayerRun& player = m_PlayerMoveController->CharacterPlayerRun();
    player.Animator().SetTrigger(EnumName(Baseball::eAnimatorParameters::BaseballObjectToGround));
    // Dropping the old registration first keeps a single one, even if an exit is asked for again
    // before the animation event has come.
    StopListening(player.OnAnimationV1, &BaseballCompletedController::animationCallback);
    Listen(player.OnAnimationV1, &BaseballCompletedController::animationCallback);
}

void BaseballCompletedController::animationCallback(CharacterController& i_Character, const std::string& i_Name) {
    if (i_Name != EnumName(Baseball::eAnimatorEvents::ObjectToGround)) return;
    i_Character.Animator().SetBool(EnumName(Baseball::eAnimatorParameters::Baseball), false);
    m_Baseball->BaseballBat()->MoveToDefaultPosition();
    StopListening(i_Character.OnAnimationV1, &BaseballCompletedController::animationCallback);
    m_MarkerDay6->TryToShowMarker();
    m_PlayerMoveController->SetInputWorks(true);
    CameraRoot::Instance().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera);
}

} // namespace Cellblock
