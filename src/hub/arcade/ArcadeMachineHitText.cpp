/*
 * Prepares the word once, transparent and at its height, and then plays a single sequence of fades
 * whose end destroys the object.
 */
#include "hub/arcade/ArcadeMachineHitText.h"

#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTweens.h"

namespace Cellblock {

void ArcadeMachineHitText::OnStart() {
    SpriteRenderer& word = *m_SpriteRenderer;
    // With no sprites the word stays blank, but the sequence still runs and removes the object.
    word.SetSprite(m_Sprites.empty() ? Sprite() : m_Sprites[size_t(Random::Range(0, int(m_Sprites.size())))]);
    word.SetAlpha(0);
    const Vec3 position = word.Object().LocalPosition();
    word.Object().SetLocalPosition({position.x, m_AnimationData.Position, position.z});

    const TweenSequence fades = Tweens::Sequence(*this);
    fades.Append(Tweens::Fade(word, 1, m_AnimationData.TimeFade1).Ease(eEase::Linear));
    if (m_AnimationData.DelayToFade0 > 0) fades.AppendInterval(m_AnimationData.DelayToFade0);
    fades.Append(Tweens::Fade(word, 0, m_AnimationData.TimeFade0).Ease(eEase::Linear));
    fades.OnComplete([this] { Object().Destroy(); });
}

} // namespace Cellblock
