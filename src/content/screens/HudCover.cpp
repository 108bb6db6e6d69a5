/*
 * Keeps one shared list of enabled covers; in its late update a HUD group takes the strongest dim
 * from its alpha, so 0.65 leaves 0.35.
 */
#include "content/screens/HudCover.h"

#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Cellblock {

float HudCover::Dim() {
    float dim = 0;
    for (const HudCover* cover : s_Up.Value()) dim = std::max(dim, cover->m_Dim);
    return dim;
}

void HudCover::OnEnable() {
    s_Up.Value().push_back(this);
}

void HudCover::OnDisable() {
    std::erase(s_Up.Value(), this);
}

void GivesWayToCovers::OnLateUpdate() {
    const float dim = HudCover::Dim();
    m_Group->SetAlpha(1 - dim);
    m_Group->SetBlocksRaycasts(dim == 0);
}

} // namespace Cellblock
