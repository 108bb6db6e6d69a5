#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"
#include "framework/config/GameConstants.h"

#include <vector>

namespace Engine {
class Avatar;
struct Muscle;
class Ragdoll;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Cellblock {

struct MusclePropData;

/// The visible body of a character: its skeleton, its ragdoll, its muscles, and the anchors that props are put on.
class SkinBase : public Component {
public:
    /// The tweens that move one ragdoll muscle's four weights.
    struct MuscleAnimationData {
        Ref<Engine::Muscle> Muscle;
        Tween m_MappingWeightTween, m_MuscleDamperTween, m_MuscleWeightTween, m_PinWeightTween;

        /// Kills the running tweens, then tweens to the values, or sets them at once unless the time is above 0.
        void Set(float i_MappingWeight, float i_MuscleDamper, float i_MuscleWeight, float i_PinWeight, float i_Time);
        void Clear() const;
    };

    /// One entry for each muscle ever tuned, in the order of first use.
    struct MuscleAnimationDatas {
        std::vector<MuscleAnimationData> m_Muscles;

        void Set(Engine::Muscle& i_Muscle, float i_MappingWeight, float i_MuscleDamper, float i_MuscleWeight,
                 float i_PinWeight, float i_Time);
        /// Kills every entry's tweens.
        void Clear() const;
    };

    static constexpr int k_Buff = 0; ///< the blend shape that the gym grows
    static constexpr const char* k_BuffMaterialFloat = "_TexProgression";

    // Anchors, each on a bone. A skin may lack those that it never needs.
    Ref<SceneObject> Head, ExamTecherHead, DeathChairHelmet, BusEnterJailPrisonerName, DrawFightHitEffect;
    Ref<SceneObject> HandLeftSimpleEquip, HandLeftBucket, TakeObjectLeft, NoteLeft;
    Ref<SceneObject> HandRightSimpleEquip, HandRightCigaretteBox, HandRightKnife, StashHand;
    Ref<SceneObject> Tray, StealKeys, Brush, BrushWalk, Kettlebell, Barbell;
    Ref<SceneObject> AssassinInHallwayKnifeSpine, AssassinInHallwayKnifeHand;
    Ref<SceneObject> CigaretteMouth, CigaretteHand, CigaretteHandV2, CigaretteFinger;

    Ref<Engine::Avatar> Avatar;
    Ref<Engine::Ragdoll> Ragdoll; ///< may be null
    std::vector<Ref<SkinnedMeshRenderer>> m_BuffsMeshes;

    /// The outfits that this skin can show.
    virtual std::vector<std::string> SkinNames() const { return {}; }
    bool IsHaveSkin(const std::string& i_Name) const;
    virtual void SetSkinName(const std::string& /*i_Name*/) {}
    /// Tints every material of the skin.
    virtual void SetMainColor(Color i_Color);

    /// How muscular the body is, from 0 to 100.
    float BuffBlendShape() const;
    void SetBuffBlendShape(float i_Value);
    /// Tweens the buff over the time; sets it at once unless that is above 0.
    void SetBuff(float i_Value, float i_Time);

    /// Tweens the weights of every ragdoll muscle to those of its group.
    void SetMuscleData(const MusclePropData& i_Data);
    /// The same, with the configured preset of that type.
    void SetMuscleData(GameConstants::eMusclePropType i_Type);

protected:
    void OnDisable() override { m_BuffTween.Kill(); }

private:
    MuscleAnimationDatas m_MuscleAnimationDatas;
    Tween m_BuffTween;
};

} // namespace Cellblock
