/*
 * Raises a material's kernel size from 0 in a straight line over time. Init must hand over a
 * material first, since without one the update does nothing. With the defaults, 1.5 s gives 50 *
 * 1.5 / 2 = 37.5.
 */
#include "hub/room/ToHitMasterBlurEffect.h"

#include "engine/render/Material.h"

namespace Cellblock {

void ToHitMasterBlurEffect::Init(const ToHitMasterBlurEffect& i_ToHitMasterBlurEffect) {
    m_Material = i_ToHitMasterBlurEffect.m_Material;
    m_Time = i_ToHitMasterBlurEffect.m_Time;
    m_Target = i_ToHitMasterBlurEffect.m_Target;
    if (m_Material) m_Material->SetFloat(k_KernelSize, 0);
}

void ToHitMasterBlurEffect::OnUpdate() {
    if (!m_Material) return;
    m_TimeNow += Time::Delta();
    m_Material->SetFloat(k_KernelSize, Lerp(0, m_Target, m_TimeNow / m_Time));
}

} // namespace Cellblock
