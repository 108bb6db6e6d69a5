#pragma once

#include "minigames/yard/baseball/BaseballTargetBase.h"

namespace Engine {
class BoxCollider;
} // namespace Engine

namespace Cellblock {

/// On a collider tagged `BaseballTarget`: names the target that it belongs to.
class BaseballTargetLinker final : public Component {
public:
    Ref<BaseballTargetBase> BaseballTarget;
    Ref<BoxCollider> m_BoxCollider; ///< optional; sets how far from its middle the ball strikes

    /// Metres from the linker's middle at which a ball strikes it.
    float Radius() const;
};

} // namespace Cellblock
