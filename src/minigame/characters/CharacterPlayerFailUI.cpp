/*
 * Replaces every material of a newly worn skin with a tinted copy of `m_Material` that keeps the
 * old texture and fades in.
 */
#include "minigame/characters/CharacterPlayerFailUI.h"

#include "engine/physics/Ragdoll.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ExtensionMethods.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

void CharacterPlayerFailUI::SkinUpdated() {
    CharacterPlayerBase::SkinUpdated();
    // Repeated for each skin, since a new one may bring objects that `OnEnable` has not put on the
    // layer.
    SetLayerRecursively(Object(), k_UI);
    for (Renderer* renderer : Skin()->Object().GetAllInChildren<Renderer>()) {
        MaterialList materials;
        for (const auto& old : renderer->SharedMaterials()) materials.push_back(fadeInLike(*old));
        renderer->SetMaterials(std::move(materials));
    }
    if (Skin()->Ragdoll) Skin()->Ragdoll->SetMode(Ragdoll::eMode::Disabled);
}

void CharacterPlayerFailUI::OnEnable() {
    CharacterPlayerBase::OnEnable();
    SetLayerRecursively(Object(), k_UI);
}

std::shared_ptr<Material> CharacterPlayerFailUI::fadeInLike(const Material& i_Old) const {
    std::shared_ptr<Material> material = m_Material->Clone();
    material->SetMainTexture(i_Old.MainTexture());
    // Alpha starts at 0 whatever `m_Color` holds, and the tween ends at 1, so a half-transparent
    // `m_Color` still ends opaque.
    material->SetMainColor(m_Color.WithAlpha(0));
    Tweens::Property(*material, &Material::Alpha, &Material::SetAlpha, 1, m_FadeTime).Ease(eEase::OutSine);
    return material;
}

} // namespace Cellblock
