#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Game.h"

namespace Cellblock {

/// A push button in the 3D scene.
class ButtonGO : public Component {
public:
    Ref<SceneObject> m_Root; ///< the part that moves; it rests at its parent's origin
    Vec3 m_ClickPosition;
    float m_ClickTime = 0; ///< seconds each way

    void StartClickAnimation() {
        m_ClickAnimationTweens.Kill();
        m_ClickAnimationTweens =
            Tweens::Sequence(*m_Root)
                .Append(Tweens::MoveLocal(m_Root, m_ClickPosition, m_ClickTime).Ease(eEase::InOutSine))
                .Append(Tweens::MoveLocal(m_Root, Vec3(0), m_ClickTime).Ease(eEase::InOutSine));
    }

private:
    Tween m_ClickAnimationTweens;
};

/// Leads from a collider that was tapped to its button.
class ButtonClickController final : public Component {
public:
    Ref<ButtonGO> m_ButtonGO;
};

} // namespace Cellblock
