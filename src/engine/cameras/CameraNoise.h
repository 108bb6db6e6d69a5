#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Makes the virtual camera beside it waver as if held by hand.
class CameraNoise final : public Component {
public:
    float m_AmplitudeGain = 0; ///< about degrees
    float m_FrequencyGain = 1; ///< about swings a second

    /// This frame's wobble, to be added to the camera's rotation; none with a gain of 0.
    Quat Tilt() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Vec3 m_Phase;
};

} // namespace Engine
