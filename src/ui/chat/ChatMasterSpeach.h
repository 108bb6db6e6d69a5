#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class CanvasGroup;
class Label;
} // namespace Engine

namespace Cellblock {

class TextTypeAnimation;

/// One speech bubble.
class ChatMasterSpeach final : public Component {
public:
    Ref<Label> m_Text;
    Ref<SceneObject> m_BottomPosition; ///< at the bubble's lower edge
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<TextTypeAnimation> m_TextTypeAnimation;

    Label& Text() const { return *m_Text; }
    Vec3 BottomWorldPosition() const { return m_BottomPosition->Position(); }

    /// Fades in after the delay, then types `i_Velocity` letters a minute; 0 or less shows them all at once.
    void Show(float i_Delay, float i_Velocity, Action i_Completed);

protected:
    void OnStart() override;
    void OnDisable() override { m_ShowTween.Kill(); }

private:
    std::string m_TextStr;
    Tween m_ShowTween;
};

} // namespace Cellblock
