#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The full-screen fade between missions, which a mini-game may override for its own hand-over.
class FadeData final {
public:
    struct FadeTempData {
        float DelayTo0 = 0; ///< seconds
        float Time = 0; ///< seconds
        float Alpha = 0;
        Engine::Color Color{0, 0, 0, 0};
    };

    float m_DelayTo0 = 0.2f; ///< seconds before a fade to transparent starts
    float m_Time = 0.1f; ///< seconds
    float m_Alpha = 1; ///< opacity of a full fade
    Engine::Color m_Color{0, 0, 0, 0}; ///< its alpha is not used

    float DelayTo0() const { return m_IsTemp ? m_TempDelayTo0 : m_DelayTo0; }
    float Time() const { return m_IsTemp ? m_TempTime : m_Time; }
    float Alpha() const { return m_IsTemp ? m_TempAlpha : m_Alpha; }
    Engine::Color Color() const { return m_IsTemp ? m_TempColor : m_Color; }

    /// Puts other values in force until `ClearTemp`.
    void SetTempData(const FadeTempData& i_Data) {
        SetTempData(i_Data.DelayTo0, i_Data.Time, i_Data.Alpha, i_Data.Color);
    }
    void SetTempData(float i_TempDelayTo0, float i_TempTime, float i_TempAlpha, Engine::Color i_TempColor) {
        m_TempDelayTo0 = i_TempDelayTo0;
        m_TempTime = i_TempTime;
        m_TempAlpha = i_TempAlpha;
        m_TempColor = i_TempColor;
        m_IsTemp = true;
    }
    /// The temporary values stay, unused.
    void ClearTemp() { m_IsTemp = false; }

private:
    bool m_IsTemp = false;
    float m_TempDelayTo0 = 0.2f; ///< seconds
    float m_TempTime = 0.1f; ///< seconds
    float m_TempAlpha = 1;
    Engine::Color m_TempColor{0, 0, 0, 0};
};

} // namespace Cellblock
