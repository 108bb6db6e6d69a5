#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class Animator;
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class HitMasterCameraEnemyTrigger;

/// The dreamer's eyes: a rig that walks from point to point of the path, and a view that turns to the nearest thug
/// while he fights.
class HitMasterCameraController final : public Component {
public:
    static constexpr const char* k_IsRun = "IsRun";

    enum class eMode { LookForward, Enemy };

    struct TargetLookData {
        Ref<SceneObject> Target; ///< what the view looks at
        float LerpPowerToDefault = 0; ///< share of the way closed each second
        float LerpPowerToEnemy = 0; ///< share of the way closed each second
        Vec3 DefaultPosition{0}; ///< the target's own, taken at the first frame
    };
    struct MoveData {
        float Velocity = 10; ///< metres a second
        float RotationVelocity = 320; ///< degrees a second
        float DelayToMove = 0.5f; ///< seconds before the first leg after a fight
        Tween MoveTweens;
        Tween RotationTween;
    };

    Ref<VirtualCamera> m_Camera;
    TargetLookData m_TargetLookData;
    MoveData m_MoveData;
    Ref<HitMasterCameraEnemyTrigger> m_EnemyTrigger;
    Ref<Animator> m_Animator;
    eMode m_Mode = eMode::LookForward;

    /// Shows the view; with `i_IsSolo` over every other for the next two seconds.
    void Activate(bool i_IsSolo);
    void Deactivate();
    void LookToEnemy() { m_Mode = eMode::Enemy; }
    void LookForward() { m_Mode = eMode::LookForward; }
    /// Walks to the point, first turning to the start rotation (and after a pause, with `i_Delay`), and arrives
    /// turned to the rotation.
    void MoveToPosition(bool i_Delay, Quat i_StartRotation, Vec3 i_Target, Quat i_Rotation, Action i_OnComplete);

protected:
    void OnStart() override;
    void OnDisable() override { Deactivate(); }
    void OnLateUpdate() override;
};

} // namespace Cellblock
