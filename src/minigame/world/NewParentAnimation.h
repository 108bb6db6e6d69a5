#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

/// Hands its object to another parent and eases it into place there, as when a prop is picked up.
class NewParentAnimation final : public Component {
public:
    /// The pose is local to the new parent. With a time that is not above 0 it is taken at once, whatever the delay.
    void SetNewParent(SceneObject* i_NewParent, float i_Time, float i_Delay, eEase i_Ease, Vec3 i_NewPosition = {},
                      Vec3 i_NewRotation = {});
    void StopAnimation();

protected:
    void OnDisable() override { StopAnimation(); }

private:
    Tween m_SetParentTweenMove;
    Tween m_SetParentTweenRotation;
};

} // namespace Cellblock
