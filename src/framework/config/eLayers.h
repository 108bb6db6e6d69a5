#pragma once

#include "engine/core/Layers.h"

namespace Cellblock {

/// The game's own layers, which ray masks name.
enum class eLayers { Bullet, Ragdoll };

/// The number that `SceneObject::SetLayer` takes.
constexpr int LayerOf(eLayers i_Layer) {
    return Engine::Layers::k_FirstGameLayer + static_cast<int>(i_Layer);
}
constexpr Engine::LayerMask MaskOf(eLayers i_Layer) {
    return Engine::Layers::MaskOf(LayerOf(i_Layer));
}

} // namespace Cellblock
