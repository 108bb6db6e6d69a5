/*
 * Sizes a pin's sections to a given cut, then tells from world heights whether its band covers the
 * shear line. Init has to come first, since IsWin is false until it has named the line.
 */
#include "minigames/stealth/unlockthedoor/OpenCylindre.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Cellblock {

bool OpenCylindre::IsWin() const {
    if (!m_WinTrigger) return false;
    const float line = m_WinTrigger->Position().y;
    return m_WinTriggerBottom->Position().y < line && line < m_WinTriggerTop->Position().y;
}

void OpenCylindre::Init(float i_WinSize, Ref<SceneObject> i_WinTrigger) {
    m_WinTrigger = i_WinTrigger;
    m_Bottom->SetLocalScale(WithY(m_Bottom->LocalScale(), i_WinSize - m_BottomDown->LocalPosition().y));
    m_Centre->SetLocalPosition(WithY(m_Centre->LocalPosition(), i_WinSize));

    // The sections are stacked: with a cut at 2, a middle 1 high and a whole height of 5, the top
    // starts at 3 and is 2 high.
    const float top = i_WinSize + m_Centre->LocalScale().y;
    m_Top->SetLocalPosition(WithY(m_Centre->LocalPosition(), top));
    m_Top->SetLocalScale(WithY(m_Top->LocalScale(), m_Size - top));
}

void OpenCylindre::UpdateWin() {
    Material& material = m_TriggerRenderer->OwnMaterial();
    // Saved before the first recolouring, or the win colour could be taken for the authored one.
    if (!m_FailColor) m_FailColor = material.MainColor();
    material.SetMainColor(IsWin() ? m_WinColor : *m_FailColor);
}

void OpenCylindre::StartUnlockAnimation(SceneObject& i_NewTopParent) {
    m_Top->SetParent(&i_NewTopParent);
    m_UnlockParticles->Object().SetActive(true);
}

void OpenCylindre::OnLateUpdate() {
    const bool isWin = IsWin();
    if (IsStateWork && isWin != m_IsWinOld) m_HapticData.UpdatedCylindreState.Haptic();
    // Kept up to date even while the haptics are off, so turning them on does not report an old
    // change.
    m_IsWinOld = isWin;
}

} // namespace Cellblock
