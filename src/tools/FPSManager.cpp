/*
 * Shows the counter's button while the configuration allows it, and measures the frame rate by
 * counting frames over an interval of real time.
 */
#include "tools/FPSManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"

namespace Cellblock {

void FPSManager::OnCreate() {
    ListenUntilDestroyed(ToggleButton->OnClick, [this] { FPSObject->SetActive(!FPSObject->IsActiveSelf()); });
}

void FPSManager::OnUpdate() {
    const bool isAllowed = GameConfig::Instance().Debug.ShowFPSCounter();
    ToggleButton->Object().SetActive(isAllowed);
    // Only hides: when the counter is allowed again, it stays hidden until the button is clicked.
    if (!isAllowed) FPSObject->SetActive(false);
}

void FPSCounter::OnUpdate() {
    ++m_Frames;
    m_Seconds += Time::RealDelta();
    if (m_Seconds < m_Interval) return;
    // For example, 30 frames in 0.5 s show as 60.
    m_Text->SetText(std::to_string(RoundToInt(float(m_Frames) / m_Seconds)));
    m_Frames = 0;
    m_Seconds = 0;
}

} // namespace Cellblock
