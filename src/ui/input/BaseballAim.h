#pragma once

#include "engine/core/Layers.h"
#include "framework/Game.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

class BaseballTargetLinker;

/// A reticle that rides above the finger and picks the nearest baseball target behind it.
class BaseballAim final : public Component {
public:
    enum class eState { None, Aim };

    Ref<BaseballTargetLinker> LastLinker;
    Vec3 LastHitPoint{0}; ///< the far end of the ray when there is no target

    Ref<RectTransform> m_Parent;
    Ref<RectTransform> m_Self;
    Ref<SceneObject> m_Root; ///< shown while aiming
    Ref<SceneObject> m_Good;
    Ref<SceneObject> m_Bad;
    Ref<SceneObject> m_Neutral;
    float m_AimOffset = 0.35f; ///< screen widths above the finger
    LayerMask m_AimMask = Layers::k_All;

    void StartAim();
    void Hide();

protected:
    void OnLateUpdate() override;

private:
    void pickTarget(const Ray& i_Ray);

    eState m_State = eState::None;
};

} // namespace Cellblock
