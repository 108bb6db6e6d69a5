#pragma once

#include "framework/Game.h"

namespace Engine {
class Joint;
} // namespace Engine

namespace Cellblock {

/// Keeps a joint's anchors as they were at creation.
class JointScaler final : public Component {
public:
    Ref<Engine::Joint> Joint; ///< the object's own, unless set

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Vec3 m_ConnectedAnchor;
    Vec3 m_Anchor;
};

} // namespace Cellblock
