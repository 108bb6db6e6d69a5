#pragma once

#include "framework/Game.h"

namespace Cellblock {

class TextTypeAnimation;

/// One field of the PC's log-in form, which types itself.
class HackPCEnablePCField final : public Component {
public:
    Ref<TextTypeAnimation> m_TextTypeAnimation;

    /// After the real seconds (0.01 at least) shows the field's label and types the text into it; then calls back.
    void StartAnimation(float i_Delay, std::string i_Text, Action i_Completed);
};

} // namespace Cellblock
