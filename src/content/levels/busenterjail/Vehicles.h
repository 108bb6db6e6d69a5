#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// The prison bus. Like the police car it faces +z, rolls its wheels as it is moved, and rumbles while its animator's
/// bool "Drive" is set.
struct PrisonBus {
    static constexpr float k_FloorHeight = 0.5f; ///< metres
    static constexpr Vec3 k_Doorstep{1.3f, k_FloorHeight, 1.75f}; ///< on its right side

    Animator& Motor; ///< on the bus's own object
    SceneObject& DoorShut;
    SceneObject& DoorOpen;
};

PrisonBus AddPrisonBus(SceneObject& i_Parent, std::string i_Name);
Animator& AddPoliceCar(SceneObject& i_Parent, std::string i_Name);

} // namespace Cellblock
