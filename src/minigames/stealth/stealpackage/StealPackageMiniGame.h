#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/Day6MiniGamePartBase.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class SimpleRotatorV2;
class StealPackageObject;
class WarehouseGrabMachineGrabTube;
class WarehouseMachineInput;

/// The warehouse's claw game: every package that the claw pulls off the belts is sorted, and the green ones count.
/// The last one needed is brought down, opened, and gives the gang's club card.
class StealPackageMiniGame final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression { Idle, Tutorial, Play, Victory, Completed };

    struct CamerasData {
        Ref<VirtualCamera> MiniGame, Win;
    };
    /// The victory sequence; its seconds are game time.
    struct VictorySequenceData {
        float DelayToActivateCamera = 0;
        float DelayToPlayerMove = 0;
        Ref<SceneObject> PlayerPosition;
        float DelayToStartAirEffect = 0;
        Ref<ParticleSystem> AirEffect;
        float DelayToShowPackage = 0;
        Ref<SceneObject> PackagePosition;
        float PackageVelocity = 0; ///< metres a second; must be above 0
        float DelayToStopAirEffect = 0;
        float DelayToOpenPackage = 0; ///< waited twice: before the opening, and before the card spins
        HapticDataV2 HapticOpenPackage;
        Ref<SceneObject> ClubCard;
        Ref<SceneObject> ClubCardStartPosition;
        Ref<SceneObject> ClubCardFinishPosition;
        float VeloctiyCard = 0; ///< metres a second; must be above 0
        Ref<SimpleRotatorV2> ClubCardRotator;
        float DelayFinish = 0;
    };

    using StateProgressionUpdatedEvent = Event<StealPackageMiniGame&, eStateProgression>;
    /// The sender, the green packages delivered and the number needed.
    using GreenBoxAmountUpdatedEvent = Event<StealPackageMiniGame&, int, int>;

    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;
    static inline Global<GreenBoxAmountUpdatedEvent> OnGreenBoxAmountUpdated;

    CamerasData m_Cameras;
    Ref<WarehouseMachineInput> m_Input;
    Ref<Cellblock::WarehouseGrabMachineGrabTube> m_WarehouseGrabMachineGrabTube;
    VictorySequenceData m_VictorySequenceData;
    int m_GreenBoxCount = 3;
    int m_GreenBoxCountNow = 0;

    int GreenBoxCount() const { return m_GreenBoxCount; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Stores the step and raises the event, also when it has not changed.
    void SetStateProgression(eStateProgression i_State);

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;

protected:
    void OnEnable() override;

private:
    void grabPackageFinishedCallback(StealPackageObject& i_Package);
    void tutorialClosedCallback();
    void congratsClosedCallback();
    Routine victorySequence(Ref<StealPackageObject> i_Package);
    void openPackage(StealPackageObject& i_Package);

    eStateProgression m_StateProgression = eStateProgression::Idle;
};

} // namespace Cellblock
