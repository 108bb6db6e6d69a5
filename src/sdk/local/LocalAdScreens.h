#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Cellblock::Sdk {

class LocalAdNetwork;

/// Shows what the local ad network is doing: its commercial break, its banner and its debugger.
class LocalAdScreens final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> m_Break; ///< covers the screen and takes every press
    Engine::Ref<Engine::Label> m_Countdown;
    Engine::Ref<Engine::Image> m_TimeLeft;
    Engine::Ref<Engine::Button> m_CloseBreak;
    Engine::Ref<Engine::SceneObject> m_RewardNote; ///< shown during a rewarded video
    /// Seconds. The break still takes presses as it fades, until the game has heard how it ended.
    float m_FadeTime = 0.35f;
    /// Seconds of real time that an ended break stays whole before it fades: longer than the game takes to hear how
    /// it ended and answer, so that the fade shows what the answer brought (a game begun) and not what it replaced.
    float m_HoldTime = 0.25f;

    Engine::Ref<Engine::Image> m_Banner; ///< stretched across the canvas

    Engine::Ref<Engine::SceneObject> m_Debugger;
    Engine::Ref<Engine::Label> m_DebuggerText;
    Engine::Ref<Engine::Button> m_CloseDebugger;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void showBreak();
    void showBanner();
    void showDebugger();

    float m_EndedFor = 0; ///< seconds of real time since the break ended
};

} // namespace Cellblock::Sdk
