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
    return std::ranges::count(SkinNames(), i_Name) > 0;
}

void SkinBase::SetMainColor(Color i_Color) {
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>())
        for (const auto& material : renderer->OwnMaterials()) material->SetMainColor(i_Color);
}

float SkinBase::BuffBlendShape() const {
    return m_BuffsMeshes.empty() ? 0 : m_BuffsMeshes.front()->BlendShapeWeight(k_Buff);
}

void SkinBase::SetBuffBlendShape(float i_Value) {
    for (const Ref<SkinnedMeshRenderer>& mesh : m_BuffsMeshes) {
        mesh->SetBlendShapeWeight(k_Buff, i_Value);
        if (mesh->SharedMaterial()->HasProperty(k_BuffMaterialFloat))
            mesh->OwnMaterial().SetFloat(k_BuffMaterialFloat, i_Value * 0.01f);
    }
}

void SkinBase::SetBuff(float i_Value, float i_Time) {
    m_BuffTween.Kill();
    if (i_Time > 0)
        m_BuffTween = Tweens::Property(*this, &SkinBase::BuffBlendShape, &SkinBase::SetBuffBlendShape, i_Value, i_Time);
    else
        SetBuffBlendShape(i_Value);
}

void SkinBase::SetMuscleData(const MusclePropData& i_Data) {
    if (!Ragdoll) return;
    for (const Tween& tween : std::exchange(m_MuscleTweens, {})) tween.Kill();
    for (const Ref<Muscle>& muscle : Ragdoll->Muscles()) {
        setMuscleWeight(*muscle, muscle->MappingWeight, i_Data.GetMappingWeight(muscle->Group), i_Data.Time);
        setMuscleWeight(*muscle, muscle->MuscleDamper, i_Data.GetMuscleDamper(muscle->Group), i_Data.Time);
        setMuscleWeight(*muscle, muscle->MuscleWeight, i_Data.GetMuscleWeight(muscle->Group), i_Data.Time);
        setMuscleWeight(*muscle, muscle->PinWeight, i_Data.GetPinWeight(muscle->Group), i_Data.Time);
    }
}

void SkinBase::SetMuscleData(GameConstants::eMusclePropType i_Type) {
    if (const MusclePropData* preset = GameConfig::Instance().Settings.Muscle.GetMuscleProp(i_Type))
        SetMuscleData(*preset);
}

void SkinBase::setMuscleWeight(Referable& i_Muscle, float& io_Weight, float i_Value, float i_Time) {
    if (i_Time > 0)
        m_MuscleTweens.push_back(Tweens::Field(i_Muscle, io_Weight, i_Value, i_Time));
    else
        io_Weight = i_Value;
}

} // namespace Cellblock
