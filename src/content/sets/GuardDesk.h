#pragma once

#include "content/sets/CellBlock.h"

#include <memory>

namespace Engine {
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Cellblock {

/// The bank of monitors at the back of the cell block's guard room, and the guard asleep in front of it.
struct GuardDesk {
    static constexpr Vec3 k_At{0, 0, CellBlock::k_GuardRoom.Max.y}; ///< the foot of the wall behind it

    SceneObject& Root;
    MeshRenderer& Monitor; ///< the big screen, which shows the wing; it faces -z
};

GuardDesk AddGuardDesk(SceneObject& i_Parent);

/// Grey snow that tiles.
std::shared_ptr<Texture> StaticTexture();

} // namespace Cellblock
