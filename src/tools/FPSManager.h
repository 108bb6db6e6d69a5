#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

/// The button that shows and hides the frame-rate counter, while the configuration allows one.
class FPSManager final : public Component {
public:
    Ref<Button> ToggleButton;
    Ref<SceneObject> FPSObject;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Writes the frame rate into a label.
class FPSCounter final : public Component {
public:
    Ref<Label> m_Text;
    float m_Interval = 0.5f; ///< seconds that each figure is averaged over

protected:
    void OnUpdate() override;

private:
    float m_Seconds = 0;
    int m_Frames = 0;
};

} // namespace Cellblock
