/*
 * Closes part of the gap to its target at each step, either by itself late in the frame or when
 * its owner asks.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Trails after a target.
class FollowObject final : public Component {
public:
    bool m_AutoFollow = false; ///< else its owner calls UpdateFollow
    float m_LerpPower = 0; ///< per second
    Ref<SceneObject> m_Target;
    // Gates only the automatic following; a direct `UpdateFollow` ignores it.
    bool m_IsWork = false;

    bool AutoFollow() const { return m_AutoFollow; }
    void SetAutoFollow(bool i_AutoFollow) { m_AutoFollow = i_AutoFollow; }
    void UpdateFollow(float i_DeltaTime) {
        // A power of 5 over 0.02 seconds covers a tenth of the remaining gap.
        if (m_Target) Object().SetPosition(Lerp(Object().Position(), m_Target->Position(), m_LerpPower * i_DeltaTime));
    }

protected:
    void OnLateUpdate() override {
        if (m_AutoFollow && m_IsWork) UpdateFollow(Time::Delta());
    }
};

} // namespace Cellblock
