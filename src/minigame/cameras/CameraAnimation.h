#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"

namespace Cellblock {

/// A camera pose, named after its object: a small copy of the rig, placed where the rig should go.
class CameraAnimation final : public Component {
public:
    Ref<SceneObject> m_Rotator;
    Ref<SceneObject> m_Hand;
    float m_Time = 0; ///< seconds
    float m_Delay = 0; ///< seconds
    eEase m_Ease = eEase::OutSine;
    Ref<SceneObject> TempRotator; ///< when set, stands in for m_Rotator
    Ref<SceneObject> TempHand; ///< when set, stands in for m_Hand

    /// Sends the rig here; at once with `i_IsRemoveTime`. Without a rig nothing happens.
    void Activate(bool i_IsRemoveTime = false) const;

    Vec3 Rotation() const { return (TempRotator ? TempRotator : m_Rotator)->EulerAngles(); }
    Vec3 HandPosition() const { return (TempHand ? TempHand : m_Hand)->LocalPosition(); }
    /// Seconds until the pose is reached.
    float TimeAnimation() const { return std::max(0.f, m_Time) + std::max(0.f, m_Delay); }
    float Time() const { return m_Time; }
    float Delay() const { return m_Delay; }
    eEase Ease() const { return m_Ease; }
    SceneObject& Hand() const { return *m_Hand; }
    /// The scene's rig, or null.
    Ref<class CameraRoot> CameraRoot() const;

    // The developer's tools for placing poses; both do nothing without a rig.
    /// Puts the rig on this pose at once.
    void debugActivate() const;
    /// Takes the rig's present pose as this one.
    void debugCopy();

private:
    mutable Ref<class CameraRoot> m_CameraRoot;
};

} // namespace Cellblock
