#include "framework/widgets/ExtendedButtonModuleBehaviour.h"

#include "engine/ui/Image.h"

namespace Cellblock {

void ExtendedButtonModuleBehaviour::SetData(bool i_Desaturates, const ColorBlock& i_ColorBlock) {
    m_Desaturates = i_Desaturates && m_CopyImageMaterialFromParent;
    if (m_CopyColorStatesFromParent) m_ColorStates = i_ColorBlock;
    if (!m_Graphics.empty()) return;
    for (Graphic* graphic : Object().GetAll<Graphic>()) m_Graphics.emplace_back(*graphic);
}

void ExtendedButtonModuleBehaviour::SetState(eButtonState i_ButtonState) {
    if (m_Type != eExtendedButtonModuleType::ColorMultiply) return;

    const bool isDisabled = i_ButtonState == eButtonState::Disabled;
    for (const TintedGraphic& graphic : m_Graphics)
        graphic.SetTint(isDisabled ? m_ColorStates.DisabledColor : Color::White());
    if (Image* image = Object().Get<Image>(); image && m_Desaturates) image->SetDesaturation(isDisabled ? 1 : 0);
}

} // namespace Cellblock
