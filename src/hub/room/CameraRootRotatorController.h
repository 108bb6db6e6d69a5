#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/RangeValue.h"

namespace Cellblock {

class CameraRoot;

/// Swings the camera rig a little towards the player as he walks about the cell.
class CameraRootRotatorController final : public Component {
public:
    Ref<SceneObject> m_Target;
    float m_LerpPower = 0; ///< per second
    RangeValue m_AngleRange; ///< degrees
    Ref<CameraRoot> m_CameraRoot; ///< the scene's when unset

    bool IsWork() const { return m_IsWork; }
    void SetIsWork(bool i_IsWork);
    /// Takes the target's present direction as straight ahead.
    void Init();
    void AnimationToDefaultRotation();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { m_CameraDefaultRotationTween.Kill(); }

private:
    SceneObject* rig();
    Vec3 directionToTarget();
    void preGameResetCallback();

    Vec3 m_CameraRootDirectionDefault = k_Forward;
    bool m_IsWork = false;
    Tween m_CameraDefaultRotationTween;
};

} // namespace Cellblock
