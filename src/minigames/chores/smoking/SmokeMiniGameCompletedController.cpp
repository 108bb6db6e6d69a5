/*
 * Ends a smoking round by its result and gives the player back. A win waits, opens the victory
 * screen and hands back once the claim is done; a gameplay failure hands back after a delay and
 * silences the cops a little later; `FailRV` is left to the base class. The marker and the player
 * are stored first, because `handBack` runs later, from a timer or a screen event, and reads them
 * from the fields.
 */
#include "minigames/chores/smoking/SmokeMiniGameCompletedController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/DangerousSmokingV2.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

namespace {

constexpr float k_LayerOffTime = 0.2f; ///< seconds

} // namespace

void SmokeMiniGameCompletedController::OnEnable() {
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, [this] {
        // The claim event is not tied to this controller, so the flag lets through only a claim it
        // is waiting for. The exchange clears it, and a further claim does not hand back again.
        if (std::exchange(m_CheckClaimCompleted, false)) handBack();
    });
}

void SmokeMiniGameCompletedController::MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                                                         PlayerMoveController& i_PlayerMoveController,
                                                         MiniGamePartBase::eCompletedType i_CompletedType) {
    m_MarkerDay6 = i_MarkerDay6;
    m_PlayerMoveController = i_PlayerMoveController;
    switch (i_CompletedType) {
    case MiniGamePartBase::eCompletedType::Victory:
        Tweens::After(*this, m_DelayToVictory, [this] {
            // Set before the screen opens, so no claim can come while the flag is still false.
            m_CheckClaimCompleted = true;
            MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory");
        });
        break;
    case MiniGamePartBase::eCompletedType::FailGameplay:
        Tweens::After(*this, m_FailSequence.DelayToEnablePlayer, [this] {
            handBack();
            // Counted from the hand-back, not from the failure: with the defaults the player is
            // free after 1 s and the screams stop after 1.2 s.
            Tweens::After(*this, m_FailSequence.DelayToStopScream, [this] { stopScreams(); });
        });
        break;
    case MiniGamePartBase::eCompletedType::FailRV:
        Day6MiniGameMarkerCompletedController::MiniGameCompleted(i_MarkerDay6, i_MiniGame, i_PlayerMoveController,
                                                                 i_CompletedType);
        break;
    }
}

// Undoes what the round left switched on: the cigarette, the active ragdoll, the `SmokeMission`
// parameter and the smoking layer. `DangerousSmokingV2::completed` leaves these alone, so the
// player keeps his smoking pose until this runs.
void SmokeMiniGameCompletedController::handBack() {
    m_DangerousSmokingV2->HideCigarette();
    CharacterPlayerRun& player = m_PlayerMoveController->CharacterPlayerRun();
    if (const Ref<Ragdoll> ragdoll = player.Skin()->Ragdoll) ragdoll->SetMode(Ragdoll::eMode::Disabled);
    player.Animator().SetBool(EnumName(DangerousSmokingV2::eAnimatorParameters::SmokeMission), false);
    if (auto* weights = m_PlayerMoveController->Object().Get<AnimatorWeightSetter>())
        weights->SetWeight(DangerousSmokingV2::k_AnimatorSmokingLayer, 0, k_LayerOffTime);

    const Ref<CameraAnimation> pose = m_CameraName.empty()
                                          ? m_UniversalMainCameraController->DefaultCamera
                                          : m_UniversalMainCameraController->GetCameraAnimation(m_CameraName);
    // With no pose the camera is left as it is, but input and marker still come back.
    if (pose) CameraRoot::Instance().StartFollowToPlayer(*pose);
    m_PlayerMoveController->SetInputWorks(true);
    m_MarkerDay6->TryToShowMarker();
}

// The next `StartMiniGame` resets the cops too; doing it here means the screams need not wait for
// another round.
void SmokeMiniGameCompletedController::stopScreams() {
    for (const Ref<CharacterDangerousSmokingCop>& cop : m_DangerousSmokingV2->Cops()) {
        if (cop) cop->Reset();
    }
}

} // namespace Cellblock
