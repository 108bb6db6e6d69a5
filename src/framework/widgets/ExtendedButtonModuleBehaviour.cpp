/*
 * Captures the authored colours of the graphics on its own object in SetData, and in SetState
 * paints them multiplied by a tint, white for the normal state.
 */
#include "framework/widgets/ExtendedButtonModuleBehaviour.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void ExtendedButtonModuleBehaviour::SetData(bool i_Desaturates, const ColorBlock& i_ColorBlock) {
    m_Desaturates = i_Desaturates && m_CopyImageMaterialFromParent;
    if (m_CopyColorStatesFromParent) m_ColorStates = i_ColorBlock;
    // The settings above are refreshed on each call, but colours are captured only until a graphic
    // is found, as a later call could come while the graphic is tinted.
    if (m_Image || m_Text) return;
    if ((m_Image = Object().Get<Image>())) m_ImageOriginalColor = m_Image->Color();
    if ((m_Text = Object().Get<Label>())) {
        m_TextOriginalColor = m_Text->Color();
        m_TextOriginalOutlineColor = m_Text->OutlineColor();
    }
}

void ExtendedButtonModuleBehaviour::SetState(eButtonState i_ButtonState) {
    if (m_Type != eExtendedButtonModuleType::ColorMultiply) return;

    const bool isDisabled = i_ButtonState == eButtonState::Disabled;
    const Color tint = isDisabled ? m_ColorStates.DisabledColor : Color::White();
    if (m_Image) {
        m_Image->SetColor(m_ImageOriginalColor * tint);
        if (m_Desaturates) m_Image->SetDesaturation(isDisabled ? 1 : 0);
    }
    if (m_Text) {
        m_Text->SetColor(m_TextOriginalColor * tint);
        m_Text->SetOutlineColor(m_TextOriginalOutlineColor * tint);
    }
}

} // namespace Cellblock
