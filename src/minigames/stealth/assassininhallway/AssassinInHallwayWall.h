#pragma once

#include "framework/Game.h"

namespace Engine {
class BoxCollider;
} // namespace Engine

namespace Cellblock {

/// A box of four sides, each modelled a metre long, and four corners, which can be given any size.
class AssassinInHallwayWall final : public Component {
public:
    Ref<SceneObject> m_Left, m_Right, m_Front, m_Back;
    Ref<SceneObject> m_CornerLeftFront, m_CornerRightFront, m_CornerLeftBack, m_CornerRightBack;
    Ref<BoxCollider> m_BoxCollider;

    /// Width and depth in metres. While a reference is missing it is zero, and cannot be set.
    Vec2 Size() const;
    void SetSize(Vec2 i_Size);

private:
    bool isAllRefsCorrect() const;
};

} // namespace Cellblock
