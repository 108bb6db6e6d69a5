/*
 * Changes a body's muscularity, colour and ragdoll strength. The buff is one blend shape value
 * written to all of `m_BuffsMeshes`, with a material value beside it where the material has one.
 * Ragdoll weights are set muscle by muscle through `MuscleAnimationDatas`, whose entries keep the
 * running tweens. `SetBuff` and the muscles' `Set` first kill the tweens of their earlier calls,
 * so the latest call wins.
 */
#include "minigame/characters/SkinBase.h"

#include "engine/physics/Ragdoll.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MusclePropData.h"
#include "framework/config/SettingsData.h"

#include <algorithm>

namespace Cellblock {

bool SkinBase::IsHaveSkin(const std::string& i_Name) const {
    // False for every name unless a subclass lists its outfits.
    return std::ranges::count(SkinNames(), i_Name) > 0;
}

void SkinBase::SetMainColor(Color i_Color) {
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>())
        for (const auto& material : renderer->OwnMaterials()) material->SetMainColor(i_Color);
}

float SkinBase::BuffBlendShape() const {
    // The first mesh speaks for all, as `SetBuffBlendShape` gives them the same value.
    return m_BuffsMeshes.empty() ? 0 : m_BuffsMeshes.front()->BlendShapeWeight(k_Buff);
}

void SkinBase::SetBuffBlendShape(float i_Value) {
    for (const Ref<SkinnedMeshRenderer>& mesh : m_BuffsMeshes) {
        mesh->SetBlendShapeWeight(k_Buff, i_Value);
        // The shared material is asked first, so a mesh without the property is not asked for a
        // material of its own. The weight is scaled to a fraction: 50 becomes 0.5.
        if (mesh->SharedMaterial()->HasProperty(k_BuffMaterialFloat))
            mesh->OwnMaterial().SetFloat(k_BuffMaterialFloat, i_Value * 0.01f);
    }
}

void SkinBase::SetBuff(float i_Value, float i_Time) {
    // Needed for an immediate change too, or a running tween would overwrite it in the next frame.
    m_BuffTween.Kill();
    if (i_Time > 0)
        m_BuffTween = Tweens::Property(*this, &SkinBase::BuffBlendShape, &SkinBase::SetBuffBlendShape, i_Value, i_Time);
    else
        SetBuffBlendShape(i_Value);
}

void SkinBase::SetMuscleData(const MusclePropData& i_Data) {
    if (!Ragdoll) return;
    for (const Ref<Muscle>& muscle : Ragdoll->Muscles())
        m_MuscleAnimationDatas.Set(*muscle, i_Data.GetMappingWeight(muscle->Group),
                                   i_Data.GetMuscleDamper(muscle->Group), i_Data.GetMuscleWeight(muscle->Group),
                                   i_Data.GetPinWeight(muscle->Group), i_Data.Time);
}

void SkinBase::SetMuscleData(GameConstants::eMusclePropType i_Type) {
    // A type without a preset leaves the weights as they are.
    if (const MusclePropData* preset = GameConfig::Instance().Settings.Muscle.GetMuscleProp(i_Type))
        SetMuscleData(*preset);
}

void SkinBase::MuscleAnimationData::Set(float i_MappingWeight, float i_MuscleDamper, float i_MuscleWeight,
                                        float i_PinWeight, float i_Time) {
    // Comes before the null check, so even an entry whose muscle is gone stops its tweens.
    Clear();
    if (!Muscle) return;
    const auto tween = [&](float& io_Weight, float i_Value) {
        if (i_Time > 0) return Tweens::Field(*Muscle, io_Weight, i_Value, i_Time);
        io_Weight = i_Value;
        return Tween{};
    };
    m_MappingWeightTween = tween(Muscle->MappingWeight, i_MappingWeight);
    m_MuscleDamperTween = tween(Muscle->MuscleDamper, i_MuscleDamper);
    m_MuscleWeightTween = tween(Muscle->MuscleWeight, i_MuscleWeight);
    m_PinWeightTween = tween(Muscle->PinWeight, i_PinWeight);
}

void SkinBase::MuscleAnimationData::Clear() const {
    for (const Tween* running : {&m_MappingWeightTween, &m_MuscleDamperTween, &m_MuscleWeightTween, &m_PinWeightTween})
        running->Kill();
}

void SkinBase::MuscleAnimationDatas::Set(Engine::Muscle& i_Muscle, float i_MappingWeight, float i_MuscleDamper,
                                         float i_MuscleWeight, float i_PinWeight, float i_Time) {
    // Matched by address, so a muscle tuned again reuses its entry. A second entry would leave the
    // first one's tweens running on the same weights.
    auto entry = std::ranges::find(m_Muscles, &i_Muscle,
                                   [](const MuscleAnimationData& i_Entry) { return i_Entry.Muscle.Get(); });
    // `insert` returns the new entry's place, which is valid even if the vector has moved its
    // storage.
    if (entry == m_Muscles.end()) entry = m_Muscles.insert(m_Muscles.end(), {.Muscle = i_Muscle});
    entry->Set(i_MappingWeight, i_MuscleDamper, i_MuscleWeight, i_PinWeight, i_Time);
}

void SkinBase::MuscleAnimationDatas::Clear() const {
    for (const MuscleAnimationData& entry : m_Muscles) entry.Clear();
}

} // namespace Cellblock
