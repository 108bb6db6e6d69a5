#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class AnimatorWeightSetter;
class CameraAnimation;
class CharacterController;
class CharacterMoveController;
class CharacterPlayerRun;
class GuardGotoClean;
class Marker;
class NewParentAnimation;
class PlayerMoveController;
class TriggerGameObject;
class UniversalMainCameraController;

/// Day four after the exam: a guard points the player to a bucket, which he picks up and carries out of the door to
/// his chore. It cannot be lost.
class Day04_01_GotoClean final : public MiniGameBase {
public:
    enum class eStateProgression { WalkToGuard, Dialogue, WalkToExit, WaitExitTrigger, Completed };

    struct PlayerData {
        Ref<Cellblock::PlayerMoveController> PlayerMoveController;
        Ref<Cellblock::CharacterPlayerRun> CharacterPlayerRun;
        Ref<Cellblock::AnimatorWeightSetter> AnimatorWeightSetter;
    };

    struct GuardData {
        Ref<Cellblock::GuardGotoClean> GuardGotoClean;
        Ref<Cellblock::CharacterMoveController> CharacterMoveController;
        Ref<SceneObject> PathToDoor;
    };

    struct BucketData {
        Ref<NewParentAnimation> Root;
        Ref<SceneObject> Path; ///< from the guard to the bucket
    };

    struct CamerasData {
        Ref<CameraAnimation> Dialogue;
        Ref<CameraAnimation> Exit;
    };

    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Take)
    static constexpr int k_CarryLayer = 1;

    static inline Global<Event<Day04_01_GotoClean&, eStateProgression>> OnStateProgressionUpdated;

    PlayerData m_PlayerData;
    GuardData m_GuardData;
    Ref<UniversalMainCameraController> m_UniversalMainCameraController;
    BucketData m_Bucket;
    Ref<Marker> m_GuardMarker;
    CamerasData m_CamerasData;
    float m_DelayToStartWalkToExit = 1.2f; ///< real seconds from taking the bucket
    Ref<Marker> m_ExitMarker;
    Ref<Animator> m_Door; ///< opens on the bool "IsOpen"
    Ref<TriggerGameObject> m_ExitTrigger; ///< behind the door
    float m_DelayToCompleted = 1; ///< seconds

    GameConstants::eMiniGameType MiniGameType() const override { return GameConstants::eMiniGameType::Day4GotoClean; }
    eStateProgression StateProgression() const { return m_StateProgression; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void setStateProgression(eStateProgression i_Progression);
    void hintClosedCallback();
    void guardMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void pointingFinishedCallback();
    void bucketReachedCallback();
    void takeObjectCallback(CharacterController& i_Character);
    void startWalkToExit();
    void exitMarkerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);
    void exitTriggerCallback(TriggerGameObject& i_Trigger, bool i_IsInside, SceneObject& i_Target);

    eStateProgression m_StateProgression = eStateProgression::WalkToGuard;
};

} // namespace Cellblock
