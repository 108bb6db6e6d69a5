/*
 * Carries out what the player does in the cell: visiting the stash, playing at the cabinet,
 * smoking, sleeping and taking a call. An action starts only from Idle and leaves that state,
 * which keeps a second one from starting. Most then walk him to a place, where a callback moves on
 * to the next state. gotoIdle is the shared way back, and idleReachedCallback returns input,
 * camera swing, glow and prompts. Sleeping differs: it completes the room instead of going back.
 */
#include "hub/room/Room.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/core/AdvanceToNextLevel.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "hub/room/CameraRootRotatorController.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/Prizes.h"
#include "hub/room/StashPlayer.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "ui/screens/CanvasFade.h"

namespace Cellblock {
namespace {

using enum Room::eStateProgression;

constexpr const char* k_Open = "Open";
constexpr float k_FallAsleepTime = 0.8f, k_WakeTime = 0.5f; ///< seconds of the fades
constexpr Color k_Black{0, 0, 0, 1};

void finishCall(const MissionData::RoomData::PhoneBossData& i_Call) {
    StorageManager& storage = StorageManager::Instance();
    // The poster call is known by its dialogue, the same one that addGirlPosterCall put into the
    // record. Once the flag is stored, that call is not added again.
    if (i_Call.Dialogue == GameConfig::Instance().GamePlay.GirlPosterCall.Dialogue) storage.SetWasGirlPosterCall(true);
    // Other calls end here and leave the player in the cell.
    if (!i_Call.IsAutoRunNextMission) return;

    GameManager::Instance().LevelCompleted();
    AdvanceToNextLevel(true);
}

} // namespace

// Walking

void Room::takeControl() {
    // Input does not come back by itself: idleReachedCallback restores it after a walk, and the
    // standing-up callbacks after a pose.
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->SetIdle();
}

void Room::stopCameraSwing() {
    m_CameraRootRotatorController->SetIsWork(false);
    m_CameraRootRotatorController->AnimationToDefaultRotation();
}

void Room::moveCharacter(Ref<SceneObject> i_Path, Action i_OnArrived) {
    takeControl();
    m_PlayerMoveController->StartMove(i_Path, true, Bound(*this, std::move(i_OnArrived)));
    // The spots stay dark for the whole action, until idleReachedCallback allows the glow again.
    for (const auto& spot : m_WelcomeRoomActiveObjects) {
        spot->StopAnimations();
        spot->IsCanGlowAnimation = false;
    }
}

void Room::gotoIdle(Ref<SceneObject> i_Path, bool i_MoveHome) {
    SetStateProgression(GotoIdle);
    PlayerMoveController::Points way;
    // Goes back over the path without its last child, where the walk in ended. With four children
    // the way is 2, 1, 0; with one child or no path it adds no point.
    for (int i = i_Path ? i_Path->ChildCount() - 2 : -1; i >= 0; --i) way.emplace_back(i_Path->Child(i));
    if (i_MoveHome) way.emplace_back(m_CharacterPlayerWelcomeRoom->Object().Parent());
    m_CamerasData.Idle->Activate();
    m_PlayerMoveController->StartMove(way, true, Bound(*this, &Room::idleReachedCallback));
}

void Room::idleReachedCallback() {
    // Idle comes first, or the prompts checked at the end would be dropped.
    SetStateProgression(Idle);
    m_CameraRootRotatorController->SetIsWork(true);
    for (const auto& spot : m_WelcomeRoomActiveObjects) {
        // Has to be allowed before the indicator is updated, since moveCharacter turned it off.
        spot->IsCanGlowAnimation = true;
        spot->UpdateIdleIndicator();
    }
    m_PlayerMoveController->SetInputWorks(true);
    for (const eSpot type : {eSpot::Bed, eSpot::LevelDoor, eSpot::ArcadeMachine}) checkPrompt(type);
}

/// Back to idle on the spot, if that is the state being left.
void Room::returnFrom(eStateProgression i_State) {
    // An event can arrive after the player has moved on, and starting a walk back then would break
    // off what he is doing now.
    if (m_StateProgression == i_State) gotoIdle(nullptr, false);
}

// The stash

Routine Room::checkStash(float i_Delay) {
    const DayRewardsData::DayRewardData* prize = Prizes().GetNoClaimAnimation();
    if (!prize) {
        m_CharacterPlayerWelcomeRoom->Stash()->Hide();
        co_return;
    }
    co_await NextFrame{};
    if (!isIdle()) co_return; // a call began while the prize was being claimed; he shows it off on a later visit
    takeControl();
    // Leaving Idle before the delay keeps a call or another action from starting while he lifts
    // the prize.
    SetStateProgression(AnimationToPrizePlace);
    m_CharacterPlayerWelcomeRoom->Stash()->SetSkin(prize->ItemType);
    co_await WaitIfPositive(i_Delay);
    m_CharacterPlayerWelcomeRoom->StartNewStashAnimation(Bound(*this, [this] {
        // GotoStash refuses to start outside Idle, and the state has been AnimationToPrizePlace
        // since before the lift.
        m_StateProgression = Idle; // silently, or the idle panel would flash up
        GotoStash();
    }));
}

void Room::GotoStash() {
    if (!IsCanGoToPrizePlace()) return;
    stopCameraSwing();
    SetStateProgression(AnimationToPrizePlace);
    // Arriving only starts his animation at the hatch; its event leads to
    // openFloorDoorStartedCallback, which opens the hatch itself.
    moveCharacter(m_PrizePlaceData.Path, [this] { m_CharacterPlayerWelcomeRoom->OpenPrizeDoor(); });
}

void Room::openFloorDoorStartedCallback() {
    m_PrizePlaceData.DoorAnimator->SetBool(k_Open, true);
    // The carried prize is hidden, and the state becomes PrizePlace, only in the camera's
    // callback, not when the hatch starts to open.
    activateCamera(m_CamerasData.PrizePlace, [this] {
        SetStateProgression(PrizePlace);
        m_CharacterPlayerWelcomeRoom->Stash()->Hide();
    });
}

void Room::exitFromPrizePlaceCallback() {
    gotoIdle(m_PrizePlaceData.Path, true);
    m_PrizePlaceData.DoorAnimator->SetBool(k_Open, false);
}

// The arcade cabinet

void Room::gotoArcadeCallback() {
    if (!IsCanGoToArcadeMachine()) return;
    stopCameraSwing();
    SetStateProgression(AnimationToArcadeMachine);
    // The menu waits for two steps in turn, the walk and then the camera. The way back starts from
    // the OnExit listener set in OnEnable.
    moveCharacter(m_ArcadeMachineData.Path, [this] {
        activateCamera(m_CamerasData.ArcadeMachine, [this] {
            SetStateProgression(ArcadeMachine);
            m_ArcadeMachineData.ArcadeMachineRoot->ShowMenu();
        });
    });
}

// Smoking

void Room::gotoSmokeCallback() {
    if (!isIdle()) return;
    SetStateProgression(GotoActiveObject);
    moveCharacter(m_SmokeData.SmokePosition, [this] {
        // The camera goes on swinging during this walk and is stopped on arrival, unlike on the
        // way to the stash or the cabinet.
        stopCameraSwing();
        m_CamerasData.Smoke->Activate();
        SetStateProgression(PrepareToSmoke);
    });
}

void Room::smokeYesCallback() {
    if (m_StateProgression != PrepareToSmoke) return;
    m_SmokeData.Root->SetActive(false);
    SetStateProgression(Smoke);
    m_CharacterPlayerWelcomeRoom->StartSmoke(m_SmokeData.CigarreteThrow, m_SmokeData.CigarreteThrowTime);
}

void Room::stopSmokeCallback() {
    if (m_StateProgression != Smoke) return;
    // Set before StopSmoke, because returnFrom acts on the finished event only if it finds
    // SmokeCompleted.
    SetStateProgression(SmokeCompleted);
    m_CharacterPlayerWelcomeRoom->StopSmoke();
}

// The bed

void Room::gotoBedCallback() {
    if (!isIdle()) return;
    SetStateProgression(GotoBed);
    // He lies down in his bunk as the lights go, rather than dozing off on his feet.
    takeControl();
    if (const SceneObject* bunk = m_RestInBedData.Position) {
        m_CharacterPlayerWelcomeRoom->StartRestInBed();
        m_CharacterPlayerWelcomeRoom->Object().SetWorldPose(bunk->WorldPose());
    }
    const Ref<CanvasFade> fade(Scene::Find<CanvasFade>());
    if (!fade) return;
    // The room is completed only once the screen is fully black, and the same fade then clears it
    // again.
    fade->Fade(1, k_FallAsleepTime, k_Black, Bound(*this, [this, fade] {
                   SetState(eState::Completed);
                   fade->Fade(0, k_WakeTime, k_Black);
               }));
}

// The phone

std::shared_ptr<Dialogues> Room::callDialogue() const {
    // Null stands for "no call", which lets IsBossCallStory and others test this before they touch
    // the mission record.
    return m_MissionData && m_MissionData->Room.PhoneBoss ? m_MissionData->Room.PhoneBossD.Dialogue : nullptr;
}

Routine Room::announceCall() {
    co_await NextFrame{};
    // Runs at the start of the visit and again when a call begins. By the second time WasCall is
    // set, so the first value is false while the second still tells whether it is a story call.
    OnPhoneCallStatusUpdated.Raise(IsHaveBossCall(), IsBossCallStory());
}

void Room::storyMarkerCallback() {
    // Tested here as well as in callBossCallback, so that the marker is not hidden when the call
    // cannot start yet.
    if (!isIdle()) return;
    m_PhoneCallData.MarkerStory->Hide();
    callBossCallback();
}

void Room::callBossCallback() {
    if (!IsHaveBossCall() || !isIdle()) return;
    SetStateProgression(PhoneCall);
    const Vec3 position = m_CharacterPlayerWelcomeRoom->Object().Position();
    // The height difference is set to 0, so he turns without leaning: a target 2 ahead and 1.5 up
    // counts as 2 straight ahead.
    const Quat facing = LookRotation(WithY(m_PhoneCallData.LookToTransform->Position() - position, 0));
    // The walk's target is put where he already stands, so moveCharacter only has to turn him.
    m_PhoneCallData.OriginalTransform->SetWorldPose({position, facing});
    moveCharacter(m_PhoneCallData.OriginalTransform, [this] {
        m_CharacterPlayerWelcomeRoom->StartPhone();
        Tweens::After(*this, m_PhoneCallData.DelayToStartCall, &Room::startCallCallback);
    });
}

void Room::startCallCallback() {
    // The room may have been switched off during the delay; the call then does not begin and
    // WasCall stays false.
    if (!Object().IsActiveInHierarchy() || !callDialogue()) return;
    m_PhoneCallData.WasCall = true;
    StartRoutine(announceCall());
    OnStartPhoneCall.Raise(callDialogue());
}

void Room::chatCompletedCallback() {
    if (m_StateProgression != PhoneCall) return;
    // Set before StopPhone, since returnFrom lets him go back to Idle only from PhoneCallFinished.
    SetStateProgression(PhoneCallFinished);
    m_CharacterPlayerWelcomeRoom->StopPhone();
    // It has no owner: the player may well have left by the door, which destroys the room, before it is due.
    Tweens::After(m_PhoneCallData.DelayToAutoStartNextMission,
                  [call = m_MissionData->Room.PhoneBossD] { finishCall(call); });
}

} // namespace Cellblock
