#pragma once

#include "engine/ui/Button.h"
#include "framework/widgets/ButtonTypes.h"
#include "framework/widgets/TintedGraphic.h"

#include <vector>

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
    std::vector<TintedGraphic> m_Graphics;
    bool m_Desaturates = false;
};

} // namespace Cellblock
