#pragma once

#include "content/kit/Cameras.h"

namespace Cellblock {

class ArcadeMachineRoot;

/// The arcade cabinet: 1.1 m wide, 0.9 m deep and 2.3 m high, facing -z. It brings its own camera.
struct ArcadeCabinet {
    /// Where the player stands, from the cabinet: at its corner, out of the way of its camera.
    static constexpr Vec3 k_Stand{-0.78f, 0, -0.9f};
    static constexpr float k_StandYaw = 40; ///< degrees

    /// The view from which the cabinet's own camera takes over.
    static Shot Approach(Vec3 i_Cabinet);

    ArcadeMachineRoot& Machine;
    SceneObject& Body; ///< the solid case, an object of its own so that it can be outlined
};

/// The parent must be neither turned nor scaled.
ArcadeCabinet AddArcadeCabinet(SceneObject& i_Parent, Vec3 i_Position);

} // namespace Cellblock
