#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Pops an object into and out of sight.
class SimpleShowHIdeObject : public Component {
public:
    Ref<SceneObject> m_Root;
    float m_Time = 0.2f; ///< seconds

    void Show(bool i_IsAnimation);
    void Hide(bool i_IsAnimation);

protected:
    void OnDisable() override { m_ShowHideTween.Kill(); }

private:
    Tween m_ShowHideTween;
};

/// The phone in a character's hand.
class SmartPhone final : public SimpleShowHIdeObject {};

} // namespace Cellblock
