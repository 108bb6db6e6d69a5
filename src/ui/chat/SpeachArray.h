#pragma once

#include "ui/chat/ChatMasterSpeach.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// The column of bubbles, which scrolls to keep the newest in view.
class SpeachArray final : public Component {
public:
    Ref<RectTransform> m_BottomPosition; ///< rests at the lowest point that is in view
    Ref<RectTransform> m_Start; ///< lays the bubbles out, and moves to scroll

    void Clear();
    /// Calls back when the bubble is complete. Does nothing while the column is inactive.
    void AddNewSpeach(Template<ChatMasterSpeach> i_Template, float i_Delay, std::string i_Text, float i_Velocity,
                      Action i_Completed);

private:
    Routine add(Template<ChatMasterSpeach> i_Template, float i_Delay, std::string i_Text, float i_Velocity,
                Action i_Completed);
    /// Returns the seconds that it takes.
    float scrollTo(const ChatMasterSpeach& i_Bubble);

    Vec2 m_StartDefaultPosition{0};
    Vec2 m_BottomDefaultPosition{0};
    bool m_WasInit = false;
    Tween m_Scroll;
};

} // namespace Cellblock
