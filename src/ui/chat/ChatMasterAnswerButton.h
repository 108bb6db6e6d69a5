#pragma once

#include "engine/ui/Image.h"
#include "framework/Game.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

/// One answer on offer: green, or red when it is a risky one.
class ChatMasterAnswerButton final : public Component {
public:
    Ref<Label> Text;
    Ref<Engine::Button> Button;
    Ref<Image> m_Image;
    Sprite m_Red;
    Sprite m_Green;

    bool IsRefs() const { return m_Image && m_Red && m_Green; }
    bool IsRed() const { return IsRefs() && m_Image->Sprite() == m_Red; }
    void SetIsRed(bool i_IsRed) {
        if (IsRefs()) m_Image->SetSprite(i_IsRed ? m_Red : m_Green);
    }
};

} // namespace Cellblock
