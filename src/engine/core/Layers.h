#pragma once

#include <cstdint>

namespace Engine {

/// A set of layers, one bit each. Every object lies on one of 32 layers, by which cameras, rays and contacts select.
using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int k_Count = 32;
inline constexpr int k_Default = 0;
inline constexpr int k_IgnoreRays = 1;
inline constexpr int k_Ui = 2;
inline constexpr int k_FirstGameLayer = 8; ///< this and all above are the game's to name

/// The mask that holds that layer alone.
constexpr LayerMask MaskOf(int i_Layer) {
    return LayerMask(1) << i_Layer;
}

inline constexpr LayerMask k_All = ~LayerMask(0);
inline constexpr LayerMask k_SeenByRays = ~MaskOf(k_IgnoreRays);

} // namespace Layers
} // namespace Engine
