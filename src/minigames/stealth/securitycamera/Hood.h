#pragma once

#include "minigames/stealth/securitycamera/DetailBase.h"

namespace Cellblock {

/// A cover that is dragged off and on again.
class Hood final : public DetailBase {
public:
    Ref<SceneObject> m_ExitPosition; ///< a sibling: its local position is read
    Vec2 m_MoveDir{0}; ///< the way on the screen that pushes it back on: right, up or between

    Vec3 ExitPosition() const override { return m_ExitPosition->LocalPosition(); }
    void StartGotoExit() override;
    /// Adds a drag, measured in whole moves. One the wrong way takes progress back.
    void Move(Vec2 i_Move);
};

} // namespace Cellblock
