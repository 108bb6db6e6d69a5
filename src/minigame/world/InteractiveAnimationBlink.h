#pragma once

#include "engine/render/Renderer.h"
#include "framework/config/RangeValue.h"
#include "minigame/world/InteractiveObjectBase.h"

namespace Cellblock {

/// Asks for attention with one burst of flashes.
class InteractiveAnimationBlink final : public InteractiveAnimationBase {
public:
    Ref<Renderer> m_Renderer;
    std::shared_ptr<Material> m_BlinkMaterial;
    RangeValue m_Delay; ///< seconds before the burst
    int m_BlinkCount = 0;
    float m_WhiteTime = 0; ///< seconds
    float m_NormalTime = 0; ///< seconds

    void StartAnimation() override;
    void StopAnimation() override;

protected:
    void OnStart() override { captureMaterials(); }

private:
    bool IsRefsInit() const { return m_Renderer && m_BlinkMaterial && IsActiveAndEnabled(); }
    void captureMaterials();
    Routine blink();

    MaterialList m_DefaultMaterials;
    MaterialList m_BlinkMaterials; ///< the blink material in every slot
    RoutineHandle m_Routine;
};

} // namespace Cellblock
