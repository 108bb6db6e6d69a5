#pragma once

namespace Engine {

/// The sun's shadow map is 256, 512, 1024 or 2048 texels wide.
enum class eShadowResolution { Low, Medium, High, VeryHigh };

/// The quality of the sun's shadows, for the running application.
struct ShadowSettings {
    float Distance = 25; ///< metres from the camera at which shadows end; 0 turns them off
    eShadowResolution Resolution = eShadowResolution::High;

    /// The running application's, for reading and changing.
    static ShadowSettings& Current();
};

} // namespace Engine
