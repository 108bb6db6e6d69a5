#pragma once

#include "framework/config/HapticDataV2.h"
#include "framework/util/EnumName.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class AnimatorWeightSetter;
class CameraAnimation;
class CharacterController;
class PlayerMoveController;
class Screen_Day5StealKeys;
class StealKeyGuard;

/// The player lifts the keys off the belts of the guards on their beat, standing behind each of them unseen; then the
/// guards walk off, and he lets himself through the door.
class Day5StealKeys final : public MiniGamePartBase {
public:
    enum class eStateProgression {
        WaitStart,
        PlayerGotoStart,
        Tutorial,
        CameraToTarget,
        MiniGame,
        StealCompleted,
        Completed
    };
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, StealKeys, StealKeysOpenDoor, StealKeysLooking)
    static constexpr int k_StealLayer = 1; ///< the player's layer of the reach for the keys
    static constexpr float k_StealLayerTime = 0.35f; ///< seconds

    struct CamerasData {
        Ref<CameraAnimation> Tutorial;
        Ref<CameraAnimation> LookToTargetGuard;
        float DelayToMiniGame = 2; ///< real seconds
        Ref<CameraAnimation> MiniGame; ///< followed with the player
        Ref<CameraAnimation> Completed;
    };
    struct StealProgressionData {
        bool IsHaveAttention = false; ///< some guard sees the player
    };
    struct ExitDoorData {
        Ref<SceneObject> Path; ///< to the door
        float DelayToOpen = 1; ///< real seconds
        float DelayToStartWalk = 2; ///< real seconds
        float DelayToCompleted = 0.8f; ///< real seconds
        Ref<SceneObject> PathInTargetRoom; ///< beyond the door
        Ref<Engine::Animator> Door;
        float DelayToStartDoorAnimation = 1; ///< real seconds
    };
    struct HapticsData {
        HapticDataV2 OpenDoor;
        HapticDataV2 KeyStoled;
    };
    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterController> CharacterController;
        Ref<Cellblock::AnimatorWeightSetter> AnimatorWeightSetter;
    };

    static inline Global<Event<Day5StealKeys&, eStateProgression>> OnStateProgressionUpdated;

    Ref<SceneObject> m_PlayerStartPosition;
    std::vector<Ref<StealKeyGuard>> m_StealKeyGuard;
    CamerasData m_CamerasData;
    Ref<SceneObject> m_Wall; ///< shown once the theft begins
    StealProgressionData m_StealProgressionData;
    ExitDoorData m_ExitDoorData;
    HapticsData m_HapticsData;
    PlayerData m_PlayerData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                       AnimatorWeightSetter& i_AnimatorWeightSetter, CompletedEvent i_CompletedEvent);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void arrivedAtStartCallback();
    void tutorialClosedCallback(Screen_Day5StealKeys& i_Screen);
    void startTheft();
    void stealUpdatedCallback(StealKeyGuard& i_Guard, bool i_IsAttention, bool i_IsInStealTrigger);
    void keyUpdatedCallback(StealKeyGuard& i_Guard, bool i_IsHaveKeys);
    void refreshStealLayer();
    void startExit();
    void arrivedAtDoorCallback();
    void openDoor();
    Engine::Animator& playerAnimator() const;

    eStateProgression m_StateProgression = eStateProgression::WaitStart;
};

} // namespace Cellblock
