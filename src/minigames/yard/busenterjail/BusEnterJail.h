#pragma once

#include "minigame/core/MiniGameBase.h"

#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class BusEnterJailPrisoner;
class TabletPaper;

/// The opening level: the bus drives in, the player finds each prisoner's name on the tablet, and then walks them all
/// to the jail's door. It cannot be lost.
class BusEnterJail final : public MiniGameBase {
public:
    enum class eProgressionState { WaitBusStop, CheckPrisoner, GotoJail, Completed };

    struct CamerasData {
        Ref<CameraAnimation> Start; ///< where the drive-in hands the camera back to the rig
        Ref<CameraAnimation> CheckPrisoners;
        Ref<CameraAnimation> WalkToDoor;
        Ref<CameraAnimation> Completed;
    };

    // These two come with the player's prisoner.
    using AllNameCheckCompletedEvent = Event<BusEnterJail&, BusEnterJailPrisoner&>;
    using PlayerEnteredToJailEvent = Event<BusEnterJail&, BusEnterJailPrisoner&>;
    using StartTypeAnimationEvent = Event<BusEnterJail&>;

    static constexpr const char* k_Drive = "Drive";
    static constexpr const char* k_RunToJail = "RunToJail";

    static inline Global<AllNameCheckCompletedEvent> OnAllNameCheckCompleted;
    static inline Global<PlayerEnteredToJailEvent> OnPlayerEnteredToJail;
    static inline Global<StartTypeAnimationEvent> OnStartTypeAnimation;

    std::vector<Ref<Animator>> m_Cars;
    Ref<SceneObject> m_PlayerBusClose, m_PlayerBusOpen;
    std::vector<Ref<BusEnterJailPrisoner>> m_Prisoners; ///< in the order they are checked; exactly one is the player
    Ref<TabletPaper> m_TabletPaper;
    float m_DelayToAllNameCheckCompleted = 0.5f; ///< seconds
    float m_DelayToMiniGameCompleted = 3; ///< seconds
    Ref<SceneObject> m_CameraParent; ///< carries the main camera through the drive-in
    Ref<Animator> m_RootAnimator;
    CamerasData m_CamerasData;
    std::vector<Ref<SceneObject>> m_DisableGameObjectsInStage2; ///< switched off when the name check begins

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::BusEnterJail; }
    eProgressionState ProgressionState() const { return m_ProgressionState; }
    Ref<BusEnterJailPrisoner> PlayerPrisoner() const;

    // The events of the drive-in's animation.
    void AnimationStartType() { OnStartTypeAnimation.Raise(*this); }
    void AnimationCarsInGateCompleted();
    void EnterCompleted();

    /// The player's prisoner is at the door. It counts only during the walk there.
    void PlayerEnterToJailCompleted();

protected:
    void OnEnable() override;
    void OnStart() override;
    void preGameResetCallback() override;

private:
    void namePrisoners();
    void tapToStartCallback();
    void playerNameChangedCallback(const std::string& i_Name);
    void beginNameCheck();
    void gotoTabletCompletedCallback(BusEnterJailPrisoner& i_Prisoner);
    void checkNameCompletedCallback();
    void beginWalk();
    void tapDownCallback();
    void tapUpCallback();
    void stopPrisoners();

    Ref<SceneObject> m_CameraParentOriginal;
    std::size_t m_CheckTabletPrisonerIndex = 0;
    eProgressionState m_ProgressionState = eProgressionState::WaitBusStop;
};

} // namespace Cellblock
