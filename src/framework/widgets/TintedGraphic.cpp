/*
 * Remembers a graphic's authored colours and repaints from them, so tints never add up and a white
 * one restores the original.
 */
#include "framework/widgets/TintedGraphic.h"

#include "engine/ui/Label.h"

namespace Cellblock {

TintedGraphic::TintedGraphic(Graphic& i_Graphic) : m_Graphic(i_Graphic), m_Color(i_Graphic.Color()) {
    if (const auto* label = dynamic_cast<const Label*>(&i_Graphic)) m_OutlineColor = label->OutlineColor();
}

void TintedGraphic::SetTint(Color i_Tint) const {
    // The graphic may be gone by now.
    if (!m_Graphic) return;
    m_Graphic->SetColor(m_Color * i_Tint);
    if (auto* label = dynamic_cast<Label*>(m_Graphic.Get())) label->SetOutlineColor(m_OutlineColor * i_Tint);
}

} // namespace Cellblock
