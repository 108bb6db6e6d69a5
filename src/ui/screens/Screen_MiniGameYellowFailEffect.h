#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// Says why a side mission was lost.
class Screen_MiniGameYellowFailEffect final : public Screen_MiniGameBase {
public:
    Ref<Label> m_Text;

    /// Shows the text, and closes the screen after `i_Time` seconds of real time.
    void Init(float i_Time, std::string i_Text);

private:
    Tween m_Closing;
};

} // namespace Cellblock
