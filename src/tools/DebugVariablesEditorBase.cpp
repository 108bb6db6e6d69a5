/*
 * Ties the tools' switches to a development build and acts on them, creating overlays and
 * restoring the frame rate.
 */
#include "tools/DebugVariablesEditorBase.h"

#include "engine/core/Application.h"
#include "framework/core/GameManager.h"

namespace Cellblock {

bool DebugVariablesEditorBase::DebugMode() const {
    return m_DebugMode && Application::IsDevelopmentBuild();
}

void DebugVariablesEditorBase::InitOnGameManagerAwakeEvent() const {
    // The switches are read once per call, and calling again would create a second set of
    // overlays.
    if (ShowFPSCounter()) Instantiate(FPSCounterPrefab);
    if (ShowGameLoopButtons()) Instantiate(GameLoopButtonsPrefab);
}

void DebugVariablesEditorBase::OnEmulateLowFPSChange() const {
    if (!EmulateLowFPS()) GameManager::Instance().SetDefaultFPS();
}

} // namespace Cellblock
