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

    float DelayTo0() const { return m_IsTemp ? m_Temp.DelayTo0 : m_DelayTo0; }
    float Time() const { return m_IsTemp ? m_Temp.Time : m_Time; }
    float Alpha() const { return m_IsTemp ? m_Temp.Alpha : m_Alpha; }
    Engine::Color Color() const { return m_IsTemp ? m_Temp.Color : m_Color; }

    /// Puts other values in force until `ClearTemp`.
    void SetTempData(const FadeTempData& i_Data) {
        m_Temp = i_Data;
        m_IsTemp = true;
    }
    void SetTempData(float i_TempDelayTo0, float i_TempTime, float i_TempAlpha, Engine::Color i_TempColor) {
        SetTempData({i_TempDelayTo0, i_TempTime, i_TempAlpha, i_TempColor});
    }
    void ClearTemp() { m_IsTemp = false; }

private:
    bool m_IsTemp = false;
    FadeTempData m_Temp;
};

} // namespace Cellblock
