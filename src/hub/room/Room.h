#pragma once

#include "engine/tween/Tween.h"
#include "framework/config/MusclePropData.h"
#include "framework/config/minigames/WelcomeRoomData.h"
#include "hub/room/WelcomeRoomActiveObjects.h"
#include "minigame/core/MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class ArcadeMachineRoot;
class CameraRootRotatorController;
class CharacterPlayerWelcomeRoom;
class FirstEnterToRoom;
class FromHitMaster;
class Marker;
class PlayerMoveController;
class RoomLightsController;
class ToHitMaster;

/// The player's cell. Without a mission record it is the hub between missions, left by the door; with one it is a
/// mission that ends in bed, with a call or in the dream. It and `Screen_Welcome` talk only through static events.
class Room final : public MiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, SitOnToilet, StandFromToilet, RestInBed, StandFromBed, Idle,
                          AnimationToArcadeMachine, ArcadeMachine, GotoIdle, AnimationToPrizePlace, PrizePlace, GotoBed,
                          GotoActiveObject, PrepareToSmoke, Smoke, SmokeCompleted, PhoneCall, PhoneCallFinished)
    using eStartAnimationType = Cellblock::eStartAnimationType;
    using StateUpdatedEvent = Event<Room&, eStateProgression>;
    /// The spot, and whether its prompt is to show.
    using TriggerUpdatedEvent = WelcomeRoomActiveObjects::TriggerUpdatedEvent;
    /// Whether a call is waiting, and whether it is a story call.
    using PhoneCallStatusUpdatedEvent = Event<bool, bool>;
    using StartPhoneCallEvent = Event<std::shared_ptr<Dialogues>>;

    struct CamerasData {
        Ref<CameraAnimation> Start, Idle, ArcadeMachine, PrizePlace, Smoke;
    };
    struct ArcadeMachineData {
        Ref<SceneObject> Path;
        Ref<Cellblock::ArcadeMachineRoot> ArcadeMachineRoot;
    };
    struct PrizePlaceData {
        Ref<SceneObject> Trigger;
        Ref<Engine::Animator> DoorAnimator; ///< the hatch, which opens on the bool "Open"
        Ref<SceneObject> Path;
    };
    struct SitOnToiletData {
        Ref<SceneObject> Position, StandPosition;
        float TimeToStand = 0; ///< seconds
    };
    struct RestInBedData {
        Ref<SceneObject> Position, StandPosition01, StandPosition02, StandPosition03;
        float TimeStand01 = 0, TimeStand02 = 0, TimeStand03 = 0, DelayStand = 0; ///< seconds
        float TimeStandRotation = 0, DelayStandRotation = 0; ///< seconds
        MusclePropData MusclePropRest;
    };
    struct MiniGameSequenceData {
        Ref<SceneObject> PlayerPosition; ///< where a mission starts; may be null
    };
    struct SmokeData {
        Ref<SceneObject> Root; ///< the prop that marks the place
        Ref<SceneObject> SmokePosition;
        Ref<SceneObject> CigarreteThrow;
        float CigarreteThrowTime = 0; ///< seconds
    };
    struct PhoneCallData {
        bool WasCall = false;
        float DelayToStartCall = 0; ///< real seconds
        Ref<SceneObject> OriginalTransform;
        Ref<SceneObject> LookToTransform;
        Ref<Marker> MarkerStory;
        float DelayToAutoStartNextMission = 2.5f; ///< real seconds
    };

    static inline Global<StateUpdatedEvent> OnStateUpdated;
    static inline Global<TriggerUpdatedEvent> OnTriggerUpdated;
    static inline Global<PhoneCallStatusUpdatedEvent> OnPhoneCallStatusUpdated;
    static inline Global<StartPhoneCallEvent> OnStartPhoneCall;

    CamerasData m_CamerasData;
    ArcadeMachineData m_ArcadeMachineData;
    Ref<CharacterPlayerWelcomeRoom> m_CharacterPlayerWelcomeRoom; ///< his parent is where walks back end
    Ref<PlayerMoveController> m_PlayerMoveController;
    PrizePlaceData m_PrizePlaceData;
    Ref<CameraRootRotatorController> m_CameraRootRotatorController;
    std::vector<Ref<WelcomeRoomActiveObjects>> m_WelcomeRoomActiveObjects;
    SitOnToiletData m_SitOnToiletData;
    RestInBedData m_RestInBedData;
    MiniGameSequenceData m_MiniGameSequenceData;
    Ref<RoomLightsController> m_RoomLightsController;
    SmokeData m_SmokeData;
    PhoneCallData m_PhoneCallData;
    Ref<ToHitMaster> m_ToHitMaster;
    Ref<FromHitMaster> m_FromHitMaster;
    Ref<FirstEnterToRoom> m_FirstEnterToRoom;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Room; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Raises the event, even for the present state.
    void SetStateProgression(eStateProgression i_State);
    bool IsCanGoToArcadeMachine() const { return isIdle(); }
    bool IsCanGoToPrizePlace() const { return isIdle(); }
    bool IsHaveBossCall() const { return callDialogue() && !m_PhoneCallData.WasCall; }
    bool IsBossCallStory() const { return callDialogue() && m_MissionData->Room.PhoneBossD.IsStory; }
    /// The first spot of that type, or null.
    WelcomeRoomActiveObjects* FindSpot(WelcomeRoomActiveObjects::eType i_Type) const;

    /// If a claimed prize has not been shown off yet, the player lifts it after the delay and takes it to the stash.
    void StartCheckStash(float i_Delay) { StartRoutine(checkStash(i_Delay)); }
    /// Only while idle.
    void GotoStash();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void nextStateDebugCallback() override;

private:
    using eSpot = WelcomeRoomActiveObjects::eType;

    // Room.cpp: arriving, and the prompts
    bool isIdle() const { return m_StateProgression == eStateProgression::Idle; }
    void addGirlPosterCall();
    void startMission(const MissionData::RoomData& i_Visit);
    void startHub();
    Routine startPose();
    Routine forgetCheckPoint();
    void tapDownCallback();
    void standFromBed();
    void sitToStandFinishedCallback();
    void stoodFromBedCallback();
    void triggerUpdatedCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside);
    bool isPromptPinned(eSpot i_Type) const;
    void checkPrompt(eSpot i_Type);

    // RoomActions.cpp: what the player does there
    void takeControl();
    void stopCameraSwing();
    void moveCharacter(Ref<SceneObject> i_Path, Action i_OnArrived);
    void gotoIdle(Ref<SceneObject> i_Path, bool i_MoveHome);
    void idleReachedCallback();
    Routine checkStash(float i_Delay);
    void openFloorDoorStartedCallback();
    void exitFromPrizePlaceCallback();
    void gotoArcadeCallback();
    void gotoSmokeCallback();
    void smokeYesCallback();
    void stopSmokeCallback();
    void returnFrom(eStateProgression i_State);
    void gotoBedCallback();
    std::shared_ptr<Dialogues> callDialogue() const;
    Routine announceCall();
    void storyMarkerCallback();
    void callBossCallback();
    void startCallCallback();
    void chatCompletedCallback();

    eStateProgression m_StateProgression = eStateProgression::Idle;
    bool m_IsFirstTap = true;
    Tween m_StandFromBed;
};

} // namespace Cellblock
