#pragma once

#include "framework/Game.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Cellblock {

/// The full-screen cover that hides every change of mission. It clears at launch and after every reset.
class CanvasFade final : public Component {
public:
    Ref<Image> m_FadeImage;

    /// Fades with the configured time and colour.
    void Fade(float i_EndValue, Action i_OnComplete = {});
    /// An end above half the configured opacity becomes that opacity. The action of an interrupted fade never runs.
    void Fade(float i_EndValue, float i_Time, Color i_Color, Action i_OnComplete = {});

protected:
    void OnStart() override;

private:
    void fadeEndedCallback();

    Action m_TweenCallback;
};

} // namespace Cellblock
