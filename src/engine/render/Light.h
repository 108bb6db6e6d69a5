#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// The light that reaches everything, in linear colour. The defaults are the game's daylight.
struct Daylight {
    Vec3 SunDirection{-0.42f, -0.8f, 0.43f}; ///< the way the light travels, in the world
    Vec3 Sun{0.55f, 0.47f, 0.33f};
    Vec3 AmbientBelow{0.40f, 0.36f, 0.40f};
    Vec3 AmbientAbove{0.52f, 0.58f, 0.72f};
};

/// Sets the sun and the ambient light. The one enabled last holds; with none the scene has the default daylight.
class SunLight final : public Component {
public:
    Daylight m_Daylight;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A lamp at its object's position, without shadows. A camera takes the k_MaxVisible nearest of those that it sees.
class Light final : public Component {
public:
    static constexpr int k_MaxVisible = 4;

    /// The distance in metres at which the light has faded to nothing.
    float Range() const { return m_Range; }
    /// Sets the fading distance, in metres.
    void SetRange(float i_Range) { m_Range = i_Range; }

    Color m_Color = Color::Hex(0xffd9a0);
    float m_Intensity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Range = 5;
};

} // namespace Engine
