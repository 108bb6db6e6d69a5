#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// The bottle that the player kicks at the rival, to pick the fight.
class KickBottle final : public Component {
public:
    float m_Power = 1; ///< metres: the height of its flight
    Ref<SceneObject> m_FallPosition;
    float m_Velocity = 6; ///< metres a second

    /// Flies to the fall position in one hop.
    void StartKickAnimation();

protected:
    void OnDisable() override { m_KickTweens.Kill(); }
    void OnDestroy() override { m_KickTweens.Kill(); }

private:
    Tween m_KickTweens;
};

} // namespace Cellblock
