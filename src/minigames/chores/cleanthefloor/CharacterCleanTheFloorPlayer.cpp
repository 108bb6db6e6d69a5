/*
 * Keeps the brush in the hold that fits the player's pose. The overrides let the base class change
 * the pose or skin, then hand the brush to an anchor on the current skin.
 */
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPlayer.h"

#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"

namespace Cellblock {
namespace {

/// Eases the brush onto the anchor, unless it is there or on its way.
void holdBrush(NewParentAnimation* i_Brush, SceneObject* i_Anchor, float i_Time) {
    // A positive time drops repeated calls for the same anchor, so a move under way isn't
    // restarted. The -1 from UpdateSkin skips that test and always places the brush again.
    if (!i_Brush || !i_Anchor || (i_Time > 0 && i_Brush->Object().Parent() == i_Anchor)) return;
    i_Brush->SetNewParent(i_Anchor, i_Time, 0, eEase::OutSine);
}

} // namespace

void CharacterCleanTheFloorPlayer::UpdateSkin() {
    // Back on the player's own object, the brush is out of the skin while the base class works on
    // it.
    if (m_Brush) m_Brush->SetParent(&Object());
    CharacterPlayerRun::UpdateSkin();
    if (Skin()) holdBrush(m_NewParentBrushAnimation.Get(), Skin()->Brush.Get(), -1);
}

void CharacterCleanTheFloorPlayer::SetIdle() {
    CharacterPlayerRun::SetIdle();
    if (Skin()) holdBrush(m_NewParentBrushAnimation.Get(), Skin()->Brush.Get(), k_BrushTime);
}

void CharacterCleanTheFloorPlayer::SetWalk(bool i_IsRun) {
    CharacterPlayerRun::SetWalk(i_IsRun);
    if (Skin()) holdBrush(m_NewParentBrushAnimation.Get(), Skin()->BrushWalk.Get(), k_BrushTime);
}

} // namespace Cellblock
