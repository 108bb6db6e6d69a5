/*
 * Hands one blur effect's material, time and target kernel size to another; m_Start is not copied.
 */
#include "minigames/stealth/hitmaster/HitMasterBlurEffect.h"

namespace Cellblock {

void HitMasterBlurEffect::Init(const HitMasterBlurEffect& i_HitMasterBlurEffect) {
    m_Material = i_HitMasterBlurEffect.m_Material;
    m_Time = i_HitMasterBlurEffect.m_Time;
    m_Target = i_HitMasterBlurEffect.m_Target;
}

} // namespace Cellblock
