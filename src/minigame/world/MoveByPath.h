#pragma once

#include "framework/Game.h"

namespace Engine {
class CapsuleMover;
} // namespace Engine

namespace Cellblock {

/// Takes its object along a path, by as much as its owner asks for each frame.
class MoveByPath final : public Component {
public:
    std::vector<Ref<SceneObject>> m_Points;
    float m_RotationLerpPower = 10; ///< per second
    bool m_Circle = false; ///< the last point leads to the first
    Ref<CapsuleMover> m_CharacterController; ///< with one, the way is subject to collisions

    void MoveDistance(float i_Distance, float i_DeltaTime);
    /// For templates: the path is the parent's children, in order.
    void setPath(SceneObject& m_Parent);

private:
    size_t m_Index = 0; ///< of the point last reached
};

} // namespace Cellblock
