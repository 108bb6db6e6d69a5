#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// The switches of the developer tools. Each holds only in a development build whose debug mode is on.
class DebugVariablesEditorBase {
public:
    bool m_DebugMode = false;
    bool m_GodMode = false;
    bool m_EmulateLowFPS = false;
    IVec2 LowFPSValues{0, 0};
    Template<> IphoneXDiagramPrefab;
    bool m_ShowFPSCounter = false;
    Template<> FPSCounterPrefab;
    bool m_ShowGameLoopButtons = false;
    Template<> GameLoopButtonsPrefab;

    bool DebugMode() const;
    bool GodMode() const { return DebugMode() && m_GodMode; }
    bool EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
    bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
    bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
    void SetShowGameLoopButtons(bool i_Value) { m_ShowGameLoopButtons = i_Value; }

    /// Creates the overlays that are switched on.
    void InitOnGameManagerAwakeEvent() const;
    /// Restores the frame rate once the emulation is off.
    void OnEmulateLowFPSChange() const;
};

} // namespace Cellblock
