#pragma once

namespace Engine {

/// Outlines and blurs are measured in pixels of a screen this wide, and scale with the real one.
inline constexpr float k_DesignWidth = 1080;

} // namespace Engine
