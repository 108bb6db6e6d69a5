#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

#include <optional>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

/// One pin of a lock, standing on its origin. It is set while the band of its middle section covers the shear line.
class OpenCylindre final : public Component {
public:
    struct HapticData {
        HapticDataV2 UpdatedCylindreState;
    };

    bool IsStateWork = false; ///< entering and leaving the band is felt
    /// The sections from the foot up. The last three rise from their origins, by their y scales.
    Ref<SceneObject> m_BottomDown, m_Bottom, m_Centre, m_Top;
    float m_Size = 0; ///< the whole height, in the pin's space
    Ref<SceneObject> m_WinTriggerBottom, m_WinTriggerTop; ///< the edges of the band
    Ref<MeshRenderer> m_TriggerRenderer;
    Color m_WinColor;
    Ref<ParticleSystem> m_UnlockParticles;
    HapticData m_HapticData;

    bool IsWin() const;

    /// Cuts the pin so that its middle section starts that far above its foot, and names the shear line.
    void Init(float i_WinSize, Ref<SceneObject> i_WinTrigger);
    /// Colours the band.
    void UpdateWin();
    void StartUnlockAnimation(SceneObject& i_NewTopParent);

protected:
    void OnLateUpdate() override;

private:
    std::optional<Color> m_FailColor; ///< the band's authored colour, from its first use
    bool m_IsWinOld = false;
    Ref<SceneObject> m_WinTrigger;
};

} // namespace Cellblock
