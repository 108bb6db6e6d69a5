/*
 * Runs an endless back-and-forth colour tween on the zone's own material, and keeps a flag that
 * the suitcase reads as a rule for dropping bills.
 */
#include "minigames/yard/yardshop/ShopZoneBlink.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Cellblock {

void ShopZoneBlink::startBlink(const BlinkData& i_Data) {
    // The flag is set even without a renderer, so giving change does not depend on the visuals.
    m_IsBlink = true;
    // An older tween would go on writing the same colour.
    m_Tween.Kill();
    if (!m_MeshRenderer) return;
    m_MeshRenderer->Object().SetActive(true);
    Material& material = *m_MeshRenderer->OwnMaterials().front();
    material.SetMainColor(i_Data.Start);
    m_Tween = Tweens::Property(material, &Material::MainColor, &Material::SetMainColor, i_Data.Finish, i_Data.Time)
                  .Ease(eEase::Linear)
                  .Loops(Tween::k_Endless, eLoopType::Yoyo);
}

void ShopZoneBlink::StopBlink() {
    m_Tween.Kill();
    if (m_MeshRenderer) m_MeshRenderer->Object().SetActive(false);
    m_IsBlink = false;
}

} // namespace Cellblock
