/*
 * Counts the green packages that the claw delivers and runs the claw game through its steps.
 * StartMiniGame enters Tutorial, and closing that card enters Play. The delivery that meets the
 * required count starts a timed routine, which drops and opens the package, shows the card and
 * then enters Victory. Closing the congratulations completes the part and reports the win to
 * whoever started it.
 */
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/SimpleRotatorV2.h"
#include "minigames/stealth/stealpackage/Screen_StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"

namespace Cellblock {

namespace {

constexpr float k_PackageDropHeight = 3; ///< metres above its place at which the last package appears

} // namespace

void StealPackageMiniGame::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    if (m_WarehouseGrabMachineGrabTube)
        Listen(m_WarehouseGrabMachineGrabTube->OnGrabPackageFinished,
               &StealPackageMiniGame::grabPackageFinishedCallback);
    Listen(Screen_StealPackage::OnTutorialClosed, &StealPackageMiniGame::tutorialClosedCallback);
    Listen(Screen_StealPackage::OnCongratsClosed, &StealPackageMiniGame::congratsClosedCallback);
}

void StealPackageMiniGame::SetStateProgression(eStateProgression i_State) {
    // The step is stored before the event, so a listener that asks for the current step gets the
    // new one.
    m_StateProgression = i_State;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

void StealPackageMiniGame::StartMiniGame(PlayerMoveController& i_PlayerMoveController,
                                         CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    if (m_Cameras.MiniGame) m_Cameras.MiniGame->SetEnabled(true);
    m_Input->StartWork();
    // Raising Tutorial opens the screen, and its icon row is built after that.
    SetStateProgression(eStateProgression::Tutorial);
    if (auto* screen = MenuManager::Instance().GetMenuScreen<Screen_StealPackage>()) screen->InitIcons(m_GreenBoxCount);
}

void StealPackageMiniGame::tutorialClosedCallback() {
    // A press that comes later must not take the part out of Victory, where only the congratulations end it.
    if (m_StateProgression == eStateProgression::Tutorial) SetStateProgression(eStateProgression::Play);
}

void StealPackageMiniGame::congratsClosedCallback() {
    if (m_StateProgression != eStateProgression::Victory) return;
    // Leaving Victory before reporting means that a second press fails the test above, so the win
    // is reported once.
    SetStateProgression(eStateProgression::Completed);
    completed(eCompletedType::Victory);
}

void StealPackageMiniGame::grabPackageFinishedCallback(StealPackageObject& i_Package) {
    if (i_Package.IsGood()) {
        ++m_GreenBoxCountNow;
        OnGreenBoxAmountUpdated.Raise(*this, m_GreenBoxCountNow, m_GreenBoxCount);
        if (m_GreenBoxCountNow >= m_GreenBoxCount) {
            StartRoutine(victorySequence(i_Package));
            // Returning here keeps the last package active, since the routine still has to drop
            // and open it. Other deliveries are deactivated below.
            return;
        }
    }
    i_Package.Object().SetActive(false);
}

// Each delay starts when the one before it ends, so delays of 1 and 2 put the second step 3
// seconds in. The package is held by reference and tested again after the waits, as it may be
// destroyed in the meantime.
Routine StealPackageMiniGame::victorySequence(Ref<StealPackageObject> i_Package) {
    const VictorySequenceData& data = m_VictorySequenceData;
    co_await Seconds(data.DelayToActivateCamera);
    if (m_Cameras.Win) m_Cameras.Win->SetEnabled(true);
    co_await Seconds(data.DelayToPlayerMove);
    // No arrival callback is given: the routine goes on by its delays, whether or not the player
    // has got there.
    m_PlayerMoveController->StartMove(data.PlayerPosition, true, {}, false);
    co_await Seconds(data.DelayToStartAirEffect);
    if (data.AirEffect) data.AirEffect->Play();
    co_await Seconds(data.DelayToShowPackage);
    if (i_Package) {
        SceneObject& package = i_Package->Object();
        const Vec3 place = data.PackagePosition->Position();
        package.SetPosition(place + k_Up * k_PackageDropHeight);
        // A velocity of 6 covers the 3 metres in 0.5 seconds, slow at first like a fall. The
        // routine does not wait for this tween, so the delays that follow must be long enough for
        // the landing.
        Tweens::Move(package, place, k_PackageDropHeight / data.PackageVelocity).Ease(eEase::InSine);
    }
    co_await Seconds(data.DelayToStopAirEffect);
    if (data.AirEffect) data.AirEffect->Stop();
    co_await Seconds(data.DelayToOpenPackage);
    data.HapticOpenPackage.Haptic();
    if (i_Package) openPackage(*i_Package);
    co_await Seconds(data.DelayToOpenPackage);
    if (data.ClubCardRotator) data.ClubCardRotator->SetEnabled(true);
    co_await Seconds(data.DelayFinish);
    SetStateProgression(eStateProgression::Victory);
    // The card is recorded on entering Victory, without waiting for the congratulations to be
    // closed.
    StorageManager::Instance().SetHaveGangCard(true);
}

void StealPackageMiniGame::openPackage(StealPackageObject& i_Package) {
    i_Package.SetIsOpen(true);
    const VictorySequenceData& data = m_VictorySequenceData;
    if (!data.ClubCard) return;
    SceneObject& card = *data.ClubCard;
    card.SetActive(true);
    card.SetWorldPose({data.ClubCardStartPosition->Position(), data.ClubCardStartPosition->Rotation()});
    card.SetParent(data.ClubCardFinishPosition.Get());
    // With the finish as its parent, the card's local position is its offset from the goal, so the
    // length is the distance left and zero is the destination. An offset of 0.5 at a velocity of 1
    // takes 0.5 seconds, shared by the move, the turn and the scaling.
    const float time = Length(card.LocalPosition()) / data.VeloctiyCard;
    Tweens::MoveLocal(card, Vec3(0), time).Ease(eEase::OutSine);
    Tweens::RotateLocal(card, Quat(), time).Ease(eEase::OutSine);
    Tweens::Scale(card, 1.f, time).Ease(eEase::OutSine);
}

} // namespace Cellblock
