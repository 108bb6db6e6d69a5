#pragma once

#include "framework/Game.h"
#include "framework/config/GestureInputData.h"

namespace Engine {
class Polyline;
} // namespace Engine

namespace Cellblock {

/// The line of one stroke. It leaves the screen in a way that tells the verdict on it.
class GestureRendererController final : public Component {
public:
    using GestureRenderData = Cellblock::GestureRenderData;

    Ref<Polyline> uILineRenderer;

    /// Waits two frames for a verdict, and hides the line if none comes.
    void StartCheckPlayerEvents();

protected:
    void OnEnable() override;

private:
    Routine hideIfUnjudged();
    void gestureResultCallback(bool i_IsCorrect);

    bool checkPlayerEvents = false;
};

} // namespace Cellblock
