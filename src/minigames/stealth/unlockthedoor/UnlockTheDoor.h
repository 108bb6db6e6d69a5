#pragma once

#include "framework/config/HapticDataV2.h"
#include "minigame/core/MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterPlayerRun;
class Marker;
class PlayerMoveController;
class UniversalMainCameraController;
class UnlockSystem;

/// The player walks to a barred door, picks its locks one after another and walks through. It cannot be lost.
class UnlockTheDoor final : public MiniGameBase {
public:
    enum class eStateProgression { GotoDoor, AnimationToTargetDoor, Idle, UnlockDoor, Completed };
    using StateProgressionUpdatedEvent = Event<UnlockTheDoor&, eStateProgression>;

    struct CameraDatas {
        Ref<CameraAnimation> Idle;
        Ref<CameraAnimation> Playing;
    };

    struct HapticData {
        HapticDataV2 Unlock;
    };

    // Parameters of the player's animator.
    static constexpr const char* k_UnlockDoor = "UnlockDoor";
    static constexpr const char* k_UnlockDoorIndex = "UnlockDoorIndex";

    static inline Global<StateProgressionUpdatedEvent> OnStateProgressionUpdated;

    CameraDatas m_CameraDatas;
    std::vector<Ref<UnlockSystem>> m_UnlockSystems; ///< in the order they are picked
    float m_DelayToShowUnlockSystem = 1; ///< seconds
    Ref<Animator> m_Door;
    float m_DelayToOpenDoor = 0; ///< seconds from the last lock
    float m_DelayToGoExit = 0; ///< seconds from the door's opening
    float m_DelayToCompleted = 0; ///< seconds from the start of the walk out
    Ref<UniversalMainCameraController> m_Day2MainCameraController;
    Ref<Marker> m_Marker;
    Ref<CharacterPlayerRun> m_Player;
    Ref<PlayerMoveController> m_PlayerMoveController;
    HapticData m_HapticData;
    Ref<SceneObject> m_ExitPath;

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::UnlockTheDoor; }
    eStateProgression StateProgression() const { return m_StateProgression; }
    /// Null once every lock is open.
    Ref<UnlockSystem> CurrentUnlockSystem() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void nextStateDebugCallback() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    Routine showLock();
    Routine leave();
    void hintClosedCallback();
    void markerUpdatedCallback();
    void arrivedCallback();
    void hintUnlockTheDoorCallback();
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position);
    void unlockCompletedCallback();

    size_t m_UnlockSystemIndex = 0;
    eStateProgression m_StateProgression = eStateProgression::GotoDoor;
};

} // namespace Cellblock
