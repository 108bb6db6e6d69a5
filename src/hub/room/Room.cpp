/*
 * Brings the player into the cell and drives its states until he is free to walk about. OnEnable
 * ties the screen, the spots and the player's animation events to handlers; OnStart resets the
 * scene and then sets up either a mission's visit or the plain hub. From a start pose, a tap and
 * the end of the standing animation lead back to Idle. Prompts are passed on only in Idle, so code
 * that returns there from bed checks the pinned ones again.
 */
#include "hub/room/Room.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "hub/freerun/FreeRun.h"
#include "hub/freerun/FreeRunV2.h"
#include "hub/room/CameraRootRotatorController.h"
#include "hub/room/CharacterPlayerWelcomeRoom.h"
#include "hub/room/FirstEnterToRoom.h"
#include "hub/room/FromHitMaster.h"
#include "hub/room/Prizes.h"
#include "hub/room/RoomLightsController.h"
#include "hub/room/StashPlayer.h"
#include "hub/room/ToHitMaster.h"
#include "hub/welcome/Screen_Welcome.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using enum Room::eStateProgression;

constexpr float k_StashCheckDelay = 0.6f; ///< seconds
constexpr float k_CapsuleDelay = 0.3f; ///< seconds after getting out of bed
constexpr int k_DoorHintDay = 2;

const LevelsVariablesEditor& levels() {
    return GameConfig::Instance().Levels;
}

/// A day begins in bed, so a new prize waits for a later visit.
bool arrivesWithPrize() {
    return Prizes().GetNoClaimAnimation() && levels().MissionIndex() > 0;
}

// The effect may be absent, in which case there is nothing to switch.
void enableOutlines(bool i_IsEnabled) {
    if (const Ref<OutlineEffect> effect = OutlineEffect::Instance()) effect->SetEnabled(i_IsEnabled);
}

void switchOff(WelcomeRoomActiveObjects& io_Spot) {
    // With IsWork false, checkPrompt no longer raises the prompt of this spot; stopping the
    // animations ends what it is already showing.
    io_Spot.IsWork = false;
    io_Spot.StopAnimations();
}

} // namespace

void Room::SetStateProgression(eStateProgression i_State) {
    // Stored before the event goes out, so a listener that asks for StateProgression() gets the
    // new state.
    m_StateProgression = i_State;
    OnStateUpdated.Raise(*this, i_State);
}

WelcomeRoomActiveObjects* Room::FindSpot(eSpot i_Type) const {
    const auto found =
        std::ranges::find(m_WelcomeRoomActiveObjects, i_Type, [](const auto& i_Spot) { return i_Spot->TypeTrigger(); });
    return found != m_WelcomeRoomActiveObjects.end() ? found->Get() : nullptr;
}

void Room::OnEnable() {
    MiniGameBase::OnEnable();
    enableOutlines(true);

    Listen(Screen_Welcome::OnGotoArcade, &Room::gotoArcadeCallback);
    Listen(Screen_Welcome::OnDownGotoStash, &Room::GotoStash);
    Listen(Screen_Welcome::OnDownExitFromPrizePlace, &Room::exitFromPrizePlaceCallback);
    Listen(Screen_Welcome::OnDownGotoBed, &Room::gotoBedCallback);
    Listen(Screen_Welcome::OnDownGotoSmoke, &Room::gotoSmokeCallback);
    Listen(Screen_Welcome::OnDownPrepareToSmokeYes, &Room::smokeYesCallback);
    // returnFrom compares states first, so a "no" that comes after smoking has begun is ignored.
    Listen(Screen_Welcome::OnDownPrepareToSmokeNo, [this] { returnFrom(PrepareToSmoke); });
    Listen(Screen_Welcome::OnDownStopSmoke, &Room::stopSmokeCallback);
    Listen(Screen_Welcome::OnCallBoss, &Room::callBossCallback);
    Listen(Screen_Welcome::OnChatCompleted, &Room::chatCompletedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &Room::tapDownCallback);
    for (const auto& spot : m_WelcomeRoomActiveObjects) Listen(spot->OnTriggerUpdated, &Room::triggerUpdatedCallback);
    // The marker and its trigger are both optional; without them a call can still be started
    // through OnCallBoss.
    if (const Marker* marker = m_PhoneCallData.MarkerStory; marker && marker->Trigger())
        Listen(marker->Trigger()->OnTriggerUpdated, &Room::storyMarkerCallback);
    if (CharacterPlayerWelcomeRoom* player = m_CharacterPlayerWelcomeRoom) {
        Listen(player->OnOpenFloorDoorStarted, &Room::openFloorDoorStartedCallback);
        Listen(player->OnSitToStandFinished, &Room::sitToStandFinishedCallback);
        Listen(player->OnSmokeFinished, [this] { returnFrom(SmokeCompleted); });
        Listen(player->OnPhoneToPocketFinished, [this] { returnFrom(PhoneCallFinished); });
    }
    // Leaving the cabinet retraces the path that led to it and then goes on to the home point.
    Listen(m_ArcadeMachineData.ArcadeMachineRoot->OnExit, [this] { gotoIdle(m_ArcadeMachineData.Path, true); });
}

void Room::OnStart() {
    MiniGameBase::OnStart();
    FreeRun::ClearDatas();
    FreeRunV2::ClearDatas();
    FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::Jail;
    FreeRunV2::s_PlayerEnterPosition = FreeRunV2::ePlayerEnterPosition::JailDefault;

    // Hidden until startMission shows it, which happens only for a story call that has not been
    // taken.
    if (m_PhoneCallData.MarkerStory) m_PhoneCallData.MarkerStory->Object().SetActive(false);
    m_CharacterPlayerWelcomeRoom->Stash()->Hide();
    // Has to come before the visit is set up: the prompts raised below and the stash check both
    // give up unless the state is Idle.
    SetStateProgression(Idle);
    m_CamerasData.Start->Activate();
    m_PlayerMoveController->SetInputWorks(true);
    m_CameraRootRotatorController->Init();
    m_CameraRootRotatorController->SetIsWork(true);
    m_SmokeData.Root->SetActive(false);

    // Must run before the branch, as it can create the mission record and so turn a hub visit into
    // a mission visit.
    addGirlPosterCall();
    if (m_MissionData)
        startMission(m_MissionData->Room);
    else
        startHub();
    StartRoutine(announceCall());
    // The checkpoint is kept for two more frames, so whatever runs in them can still read it.
    StartRoutine(forgetCheckPoint());
}

void Room::OnDisable() {
    MiniGameBase::OnDisable();
    // Without this the sequence could go on moving the body after the room is switched off.
    m_StandFromBed.Kill();
    if (auto* rig = Scene::Find<Cellblock::CameraRoot>()) rig->Object().SetRotation({});
    enableOutlines(false);
}

void Room::nextStateDebugCallback() {
    if (GameManager::Instance().GameState == eGameState::Idle) GameManager::Instance().LevelStarted();
}

void Room::addGirlPosterCall() {
    // The call is made once: finishCall stores the flag that is tested here. Until the poster is
    // claimed there is no call either.
    if (StorageManager::Instance().WasGirlPosterCall() || !IsPrizeClaimed(GameConstants::eItemType::GirlPoster)) return;
    // The mission's own call takes precedence, since a visit has room for one call only.
    if (m_MissionData && m_MissionData->Room.PhoneBoss) return;

    if (m_MissionData) {
        // The call is written into a clone, not into the record that the mission came with.
        m_MissionData = m_MissionData->Clone();
    } else {
        // A hub visit gets a record just to hold the call. The door stays usable, so he can still
        // leave, and PlayerInDoor is false so that startMission lets him begin in a pose.
        m_MissionData.emplace();
        m_MissionData->Room.PlayerInDoor = false;
        m_MissionData->Room.IsDoorWorks = true;
    }
    m_MissionData->Room.PhoneBoss = true;
    m_MissionData->Room.PhoneBossD = {.Dialogue = GameConfig::Instance().GamePlay.GirlPosterCall.Dialogue,
                                      .IsStory = true};
}

void Room::startMission(const MissionData::RoomData& i_Visit) {
    m_RoomLightsController->SetCurrentType(i_Visit.LightType);
    // The door works unless the mission says otherwise, while the bed below is the reverse and is
    // switched on only by CanSleep.
    if (auto* door = FindSpot(eSpot::LevelDoor); door && !i_Visit.IsDoorWorks) switchOff(*door);
    if (const SceneObject* start = m_MiniGameSequenceData.PlayerPosition)
        m_CharacterPlayerWelcomeRoom->Object().SetWorldPose(start->WorldPose());
    if (auto* bed = FindSpot(eSpot::Bed); bed && i_Visit.CanSleep) {
        // Set first, because checkPrompt passes over a spot that is not working.
        bed->IsWork = true;
        checkPrompt(eSpot::Bed);
    }
    // IsHaveBossCall also checks WasCall, so a call already taken brings up no marker.
    if (IsHaveBossCall() && IsBossCallStory())
        Tweens::After(*this, i_Visit.DelayToShowMarker,
                      [this] { m_PhoneCallData.MarkerStory->Object().SetActive(true); });
    if (i_Visit.IsToHitMaster) {
        // The whole room goes quiet here: no spot prompts or glows while the other sequence has
        // the scene.
        for (const auto& spot : m_WelcomeRoomActiveObjects) {
            switchOff(*spot);
            spot->IsCanGlowAnimation = false;
        }
        m_ToHitMaster->StartMiniGame();
    }
    if (levels().IsFirstEnterToRoom()) m_FirstEnterToRoom->StartSequence();

    // He either starts in a pose or shows off a prize: with both he would walk to the stash lying down.
    const bool checksStash = !i_Visit.IsToHitMaster && i_Visit.IsCanCheckStash;
    // With PlayerInDoor false and a new prize to show, the stash check runs; with no new prize he
    // takes a pose. With PlayerInDoor true he stays where he was placed, and the stash is looked
    // at only if the visit allows it.
    if (!i_Visit.PlayerInDoor && !(checksStash && arrivesWithPrize()))
        StartRoutine(startPose());
    else if (checksStash)
        StartCheckStash(k_StashCheckDelay);
}

void Room::startHub() {
    m_RoomLightsController->SetCurrentType(RoomLightsController::eType::Day);
    // The pose checks the cabinet's prompt once he lies or stands where it puts him: on the cabinet's first morning
    // he wakes in bed, where the prompt would cover a cabinet that he cannot walk to, and swallow the tap that gets
    // him up.
    if (arrivesWithPrize()) {
        StartCheckStash(k_StashCheckDelay);
        // This gets through because checkStash waits a frame before it leaves Idle.
        checkPrompt(eSpot::ArcadeMachine);
    } else {
        StartRoutine(startPose());
    }
}

Routine Room::startPose() {
    eStartAnimationType pose = GameConfig::Instance().MiniGames.WelcomeRoom.StartAnimation.GetNewRandomStartAnimation();
    // Looks at the level before the present one: when CurrentLevel() is 7, it asks for the game
    // type of level 6.
    const bool hasDreamt = levels().GetMissionData(StorageManager::Instance().CurrentLevel() - 1).GameType ==
                           GameConstants::eMiniGameType::Day05HitMaster;
    // The random pose is dropped in two cases, after the dream and on the first visit of a day,
    // and he wakes in bed.
    if (hasDreamt || levels().MissionIndex() == 0) pose = eStartAnimationType::RestInBed;

    if (pose != eStartAnimationType::Default) {
        // The state stays Idle over this wait, so the code that started the routine finishes its
        // own setup before control is taken away.
        co_await NextFrame{};
        co_await EndOfFrame{};
        const bool isInBed = pose == eStartAnimationType::RestInBed;
        if (hasDreamt) m_FromHitMaster->StartSequence();
        // Tells tapDownCallback which way to get him up at the next tap.
        SetStateProgression(isInBed ? RestInBed : SitOnToilet);
        takeControl();
        CharacterPlayerWelcomeRoom& player = *m_CharacterPlayerWelcomeRoom;
        isInBed ? player.StartRestInBed() : player.StartSitToToilet();
        player.Object().SetWorldPose((isInBed ? m_RestInBedData.Position : m_SitOnToiletData.Position)->WorldPose());
    }
    // In the Default pose these prompts can show at once. In bed or on the toilet they are dropped
    // because the state is not Idle, and stoodFromBedCallback asks for them again.
    checkPrompt(eSpot::LevelDoor);
    checkPrompt(eSpot::ArcadeMachine);
}

Routine Room::forgetCheckPoint() {
    co_await WaitFrames(2);
    ClearCheckPoint();
}

void Room::tapDownCallback() {
    // The exchange stands first in the condition, so the first tap uses up the flag even when this
    // visit has no smoking. The same tap can go on to get him out of bed.
    if (std::exchange(m_IsFirstTap, false) && m_MissionData && m_MissionData->Room.CanSmoke) {
        if (auto* smoke = FindSpot(eSpot::Smoke)) {
            smoke->IsWork = true;
            m_SmokeData.Root->SetActive(true);
        }
    }
    if (m_StateProgression == RestInBed) {
        standFromBed();
    } else if (m_StateProgression == SitOnToilet) {
        SetStateProgression(StandFromToilet);
        m_CharacterPlayerWelcomeRoom->StartStandFromToilet();
    }
}

void Room::standFromBed() {
    const RestInBedData& bed = m_RestInBedData;
    CharacterPlayerWelcomeRoom& player = *m_CharacterPlayerWelcomeRoom;
    // The tweens below move the body themselves, so the capsule is off until stoodFromBedCallback
    // asks for it back.
    player.CharacterController().SetEnabled(false);
    player.Skin()->Ragdoll->SetMode(Ragdoll::eMode::Active);
    player.Skin()->SetMuscleData(bed.MusclePropRest);
    // From now on a further tap does nothing, and sitToStandFinishedCallback can tell this rise
    // from the one off the toilet.
    SetStateProgression(StandFromBed);
    player.StartStandFromBed();

    SceneObject& body = player.Object();
    // Covers the first two legs; the third starts when the standing animation ends. With a
    // DelayStand of 0.5, a TimeStand01 of 0.4 and a TimeStand02 of 0.6, he reaches the second
    // point after 1.5 seconds. The handle is kept so that OnDisable can stop it.
    m_StandFromBed =
        Tweens::Sequence(*this)
            .AppendInterval(bed.DelayStand)
            .Append(Tweens::Move(body, bed.StandPosition01->Position(), bed.TimeStand01).Ease(eEase::Linear))
            .Append(Tweens::Move(body, bed.StandPosition02->Position(), bed.TimeStand02).Ease(eEase::Linear));
    // Runs beside the sequence on its own delay, and already turns him the way he will face at the
    // third point.
    Tweens::Rotate(body, bed.StandPosition03->Rotation(), bed.TimeStandRotation)
        .Delay(bed.DelayStandRotation)
        .Ease(eEase::OutSine);
}

void Room::sitToStandFinishedCallback() {
    const auto stepTo = [this](const SceneObject& i_Point, float i_Time) {
        return Tweens::Move(m_CharacterPlayerWelcomeRoom->Object(), i_Point.Position(), i_Time).Ease(eEase::OutSine);
    };
    // One animation event serves both rises, so the state picks the last step. In other states the
    // event is ignored.
    if (m_StateProgression == StandFromBed) {
        stepTo(*m_RestInBedData.StandPosition03, m_RestInBedData.TimeStand03)
            .OnComplete(*this, &Room::stoodFromBedCallback);
    } else if (m_StateProgression == StandFromToilet) {
        // The door and cabinet prompts need no second check here: they are pinned only at
        // MissionIndex 0, when startPose always chooses the bed.
        stepTo(*m_SitOnToiletData.StandPosition, m_SitOnToiletData.TimeToStand).OnComplete(*this, [this] {
            SetStateProgression(Idle);
            m_PlayerMoveController->SetInputWorks(true);
        });
    }
}

void Room::stoodFromBedCallback() {
    m_PlayerMoveController->SetInputWorks(true);
    // Comes before the two checks at the end, which would be dropped in any other state.
    SetStateProgression(Idle);
    m_CharacterPlayerWelcomeRoom->Skin()->Ragdoll->SetMode(Ragdoll::eMode::Disabled);
    m_CharacterPlayerWelcomeRoom->UpdateEnableCharacterController(k_CapsuleDelay, true);
    checkPrompt(eSpot::LevelDoor);
    checkPrompt(eSpot::ArcadeMachine);
}

void Room::triggerUpdatedCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside) {
    // Drops entering and leaving alike, so no prompt appears in the middle of a walk, a call or a
    // pose.
    if (!isIdle()) return;
    OnTriggerUpdated.Raise(i_Spot, i_IsInside);
    // Walking away hides a prompt, so a pinned one is raised again right after. That second call
    // passes true and does not come back here, so the recursion stops at one level.
    if (!i_IsInside) checkPrompt(i_Spot.TypeTrigger());
}

/// Some prompts show wherever the player stands, to teach him what is there.
bool Room::isPromptPinned(eSpot i_Type) const {
    const int day = levels().Day();
    const bool isMorning = levels().MissionIndex() == 0;
    // On day 2 at MissionIndex 0 both the bed and the door are pinned; at MissionIndex 1 of the
    // same day only the bed is. From day 3 on the door has no pin.
    switch (i_Type) {
    case eSpot::Bed: return day > 1;
    case eSpot::LevelDoor: return day == k_DoorHintDay && isMorning;
    case eSpot::ArcadeMachine: return day == GameConfig::Instance().Settings.ArcadeMachine.Day && isMorning;
    default: return false;
    }
}

void Room::checkPrompt(eSpot i_Type) {
    WelcomeRoomActiveObjects* spot = FindSpot(i_Type);
    // Being pinned is not enough: the bed, for one, is pinned from day 2 but stays silent until
    // something sets its IsWork.
    if (spot && spot->IsWork && isPromptPinned(i_Type)) triggerUpdatedCallback(*spot, true);
}

} // namespace Cellblock
