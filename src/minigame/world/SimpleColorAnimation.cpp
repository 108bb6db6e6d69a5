/*
 * Starting and stopping share one method that builds a sequence for each material: a pulse goes to
 * m_Color and back without end, a stop only makes the way back, once.
 */
#include "minigame/world/SimpleColorAnimation.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void SimpleColorAnimation::animate(bool i_IsPulsing) {
    if (!IsActiveAndEnabled()) return;
    // Own colours are noted only for materials that have no entry yet. Reading them again in
    // mid-pulse would take a blended colour for the original.
    const MaterialList& materials = m_Renderer->OwnMaterials();
    while (m_Colors.size() < materials.size()) m_Colors.push_back(materials[m_Colors.size()]->MainColor());
    killTweens();

    for (size_t i = 0; i < materials.size(); ++i) {
        const auto towards = [&](Color i_Color) {
            return Tweens::Property(*materials[i], &Material::MainColor, &Material::SetMainColor, i_Color, m_Time)
                .Ease(eEase::Linear);
        };
        const TweenSequence sequence = Tweens::Sequence(*materials[i]);
        if (i_IsPulsing) sequence.Append(towards(m_Color));
        m_Tweens.push_back(sequence.Append(towards(m_Colors[i])).Loops(i_IsPulsing ? Tween::k_Endless : 1));
    }
}

void SimpleColorAnimation::killTweens() {
    for (const Tween& tween : std::exchange(m_Tweens, {})) tween.Kill();
}

} // namespace Cellblock
