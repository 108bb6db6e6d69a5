#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Ease.h"

#include <string>

namespace Engine {

/// Puts the camera beside it where the live virtual camera is, blending from one to the next.
/// While none is live it leaves the camera alone, and it cuts to the first.
class CameraBrain final : public Component {
public:
    float m_BlendTime = 1; ///< seconds
    eEase m_BlendEase = eEase::InOutSine;

    /// These three change once a frame, after the after-frame hooks.
    bool IsBlending() const { return m_Elapsed < m_Duration; }
    /// The camera that it shows, or is blending to; null without one.
    VirtualCamera* LiveCamera() const { return m_Live; }
    /// The name of the live camera's object; empty without one.
    std::string LiveName() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;
    void show(VirtualCamera* i_Live);

    Ref<VirtualCamera> m_Live;
    Ref<VirtualCamera> m_Outgoing;
    std::optional<CameraView> m_Shown;
    CameraView m_From;
    float m_Elapsed = 0;
    float m_Duration = 0;
};

} // namespace Engine
