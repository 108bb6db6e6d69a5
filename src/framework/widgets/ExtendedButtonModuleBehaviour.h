#pragma once

#include "engine/ui/Button.h"
#include "framework/Game.h"
#include "framework/widgets/ButtonTypes.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

/// On a graphic of an `ExtendedButton` that needs a disabled colour of its own, or is to turn grey with the button.
class ExtendedButtonModuleBehaviour final : public Component {
public:
    eExtendedButtonModuleType m_Type = eExtendedButtonModuleType::ColorMultiply;
    bool m_CopyImageMaterialFromParent = true; ///< the image turns grey when the button's does
    bool m_CopyColorStatesFromParent = true;
    ColorBlock m_ColorStates;

    /// Takes over the button's look, and the graphics' present colours as the authored ones.
    void SetData(bool i_Desaturates, const ColorBlock& i_ColorBlock);
    void SetState(eButtonState i_ButtonState);

private:
    // The graphics of its own object, with their authored colours, taken when it first gets the button's look.
    Ref<Image> m_Image;
    Color m_ImageOriginalColor;
    Ref<Label> m_Text;
    Color m_TextOriginalColor;
    Color m_TextOriginalOutlineColor;
    bool m_Desaturates = false;
};

} // namespace Cellblock
