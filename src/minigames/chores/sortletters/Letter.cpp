/*
 * Keeps one letter's kind, look and thickness; the pile and the table add up the thicknesses to
 * place their letters.
 */
#include "minigames/chores/sortletters/Letter.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/world/TrailAnimator.h"

namespace Cellblock {

float Letter::Height() const {
    // The difference is in world space. A letter without the mark still counts 0.01, so the next
    // one in a stack does not share its place.
    if (!m_Height) return 0.01f;
    return m_Height->Position().y - Object().Position().y;
}

void Letter::SetIsRedMark(bool i_IsRed) {
    m_IsRed = i_IsRed;
    const MainGraphicData& graphics = m_MainGraphicData;
    // The flag is already set here, so sorting works even with no renderer to show the kind.
    if (!graphics.m_MeshRenderer) return;
    if (i_IsRed) {
        if (graphics.m_NeedToDeleteLetter)
            graphics.m_MeshRenderer->OwnMaterial().SetMainTexture(graphics.m_NeedToDeleteLetter);
        return;
    }
    if (graphics.m_Textures.empty()) return;
    const int index = Random::Range(0, int(graphics.m_Textures.size()));
    graphics.m_MeshRenderer->OwnMaterial().SetMainTexture(graphics.m_Textures[std::size_t(index)]);
}

void Letter::StartErrorAnimation() {
    if (m_Animator) m_Animator->SetTrigger(k_Error);
}

void Letter::HideTrails(bool i_IsAnimation) {
    if (LeftTrail) LeftTrail->Hide(i_IsAnimation);
    if (RightTrail) RightTrail->Hide(i_IsAnimation);
}

void Letter::OnCreate() {
    HideTrails(false);
    if (SceneObject* mark = m_RedMarkData.Root.Get()) {
        // Draws x and z around the parent's origin and keeps y: with m_PosX at 0.02, x lands
        // between -0.02 and 0.02 wherever the mark stood before.
        const Vec3 at = mark->LocalPosition();
        mark->SetLocalPosition({Random::Range(-m_RedMarkData.m_PosX, m_RedMarkData.m_PosX), at.y,
                                Random::Range(-m_RedMarkData.m_PosZ, m_RedMarkData.m_PosZ)});
    }
}

} // namespace Cellblock
