/*
 * Fills in a pooled message, moves it through three tween stages and, if the style asks, fires a
 * delayed particle burst. ShowMessage stores the type and amount in fields because the burst reads
 * them later. The end of the tween hands the object back to the pool.
 */
#include "framework/collectables/CollectableEarnMessage.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/services/PoolManager.h"

namespace Cellblock {

void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, int i_Amount, const std::string& i_SenderType,
                                         Vec3 i_Position) {
    const HUDVariablesEditor& hud = GameConfig::Instance().HUD;
    m_CollectableType = i_Type;
    m_EarnAmount = i_Amount;
    m_SpawnPosition = i_Position;
    // Has to be set before animate, which adds its start offset to the current position.
    Object().SetPosition(i_Position);
    m_Text->SetText("+" + std::to_string(i_Amount));
    m_Icon->SetSprite(hud.CollectableUniqueData.at(i_Type).CollectableSprite);

    const EarnMessageAnimData& style = hud.CollectableData.EarnMessageStyle(i_SenderType);
    animate(style.SimpleTextAnimMode);
    // The particle style is copied into the callback, so it does not depend on the local reference
    // once this call has returned.
    if (style.IsSpawnParticles)
        Tweens::After(*this, style.Particles.SpawnDelay,
                      [this, particles = style.Particles] { spawnParticles(particles); });
}

void CollectableEarnMessage::animate(const EarnMessageAnimData::SimpleTextAnimData& i_Data) {
    // Stops a sequence left from an earlier showing, which would otherwise go on moving and fading
    // the same object.
    m_AnimSequence.Kill();
    m_CanvasGroup->SetAlpha(i_Data.StartFade);
    Object().SetLocalScale(Vec3(i_Data.StartScale));
    Object().SetPosition(Object().Position() + k_Up * i_Data.StartOffset);

    const TweenSequence stages = Tweens::Sequence(*this);
    // Append starts a stage after the one before, and the two Joins run alongside its move.
    // Offsets are relative while scale and fade are end values: offsets of 1, 2 and 1 raise the
    // message by 4 in all, but scales of 1, 2 and 1 end at 1.
    const auto addStage = [&](float i_Duration, float i_Scale, float i_Fade, float i_Offset, eEase i_Ease) {
        stages.Append(Tweens::MoveY(Object(), i_Offset, i_Duration).Relative().Ease(i_Ease));
        stages.Join(Tweens::Scale(Object(), i_Scale, i_Duration).Ease(i_Ease));
        stages.Join(Tweens::Property(*m_CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, i_Fade, i_Duration)
                        .Ease(i_Ease));
    };
    addStage(i_Data.AppearDuration, i_Data.AppearScale, i_Data.AppearFade, i_Data.AppearOffset, i_Data.AppearEase);
    addStage(i_Data.MoveDuration, i_Data.MoveScale, i_Data.MoveFade, i_Data.MoveOffset, i_Data.MoveEase);
    addStage(i_Data.DisappearDuration, i_Data.DisappearScale, i_Data.DisappearFade, i_Data.DisappearOffset,
             i_Data.DisappearEase);
    m_AnimSequence = stages.OnComplete(*this, &CollectableEarnMessage::onShowMessageComplete);
}

void CollectableEarnMessage::spawnParticles(const EarnMessageAnimData::ParticlesData& i_Data) {
    const CollectableUniqueData& look = GameConfig::Instance().HUD.CollectableUniqueData.at(m_CollectableType);
    // A reference to the emitter's own settings, so these writes replace the last showing's values
    // and must come before Play.
    ParticleSettings& settings = m_EarnParticles->m_Settings;
    settings.StartColor = look.ParticlesColor;
    settings.Lifetime = {i_Data.ParticlesLifetime.x, i_Data.ParticlesLifetime.y};
    // Drawn once here, so one size serves the whole burst, while lifetime and speed are handed
    // over as ranges.
    settings.Size = Random::Range(i_Data.ParticlesSize.x, i_Data.ParticlesSize.y);
    settings.Proportions = Vec2(look.ParticlesSize);
    settings.Speed = {i_Data.Speed.x, i_Data.Speed.y};
    settings.Offset = i_Data.SpawnParticlesOffset;
    settings.ConeAngle = i_Data.SpawnConeAngle;
    settings.Radius = i_Data.SpawnConeRadius;
    // The quotient is cut to a whole number: an amount of 25 at a cost of 10 gives 2 particles,
    // and an amount of 5 gives none. A cost of zero or less gives none instead of dividing by it.
    const int count = i_Data.ItemCost > 0 ? static_cast<int>(static_cast<float>(m_EarnAmount) / i_Data.ItemCost) : 0;
    settings.Bursts = {{0, count}};

    // Turns the emitter's forward axis to point up.
    m_EarnParticles->Object().SetRotation(FromToRotation(k_Forward, k_Up));
    m_EarnParticles->Play();
}

void CollectableEarnMessage::onShowMessageComplete() {
    PoolManager::Instance().Queue(ePoolType::CollectableEarnMessage, Object());
}

} // namespace Cellblock
