/*
 * Reports contacts with the victim or a witness to the mission, which calls back to start either
 * the knife attack or the fall. The attack then runs on events from the animation clips, which
 * draw the knife, strike and report the kill. The knife hangs on the skin's spine, moves to the
 * hand for the blow, and is thrown clear in a fall.
 */
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayBase.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"

namespace Cellblock {
namespace {

using eParameter = GameConstants::eAnimatorCharacterAssasinInHallway;
using eClipEvent = GameConstants::eAnimatorCharacterAssasinInHallwayEvents;

constexpr float k_EquipTime = 0.25f; ///< seconds

} // namespace

void CharacterPlayerAssassinInHallway::StartKnifeHit(CharacterAssassinInHallwayVictim& i_Victim) {
    // Kept because the blow lands later, in a clip event that carries only a name.
    m_Victim = i_Victim;
    m_IsWalk = false;

    SceneObject& victim = i_Victim.Object();
    const Vec3 ahead = Normalized(victim.Position() - Object().Position());
    // With the player at z = 0, the victim at z = 3 and a distance of 1, ahead is (0, 0, 1) and
    // back is (0, 0, -1). The player slides to z = 2, and the victim turns to face him.
    const Vec3 back(-ahead.x, ahead.y, -ahead.z);
    const float time = m_KnifeHitData.Time;
    Tweens::Rotate(Object(), LookRotation(ahead), time).Ease(eEase::OutSine);
    Tweens::Rotate(victim, LookRotation(back), time).Ease(eEase::OutSine);
    Tweens::Move(Object(), victim.Position() + back * m_KnifeHitData.Distance, time).Ease(eEase::OutSine);

    Animator().SetTrigger(EnumName(eParameter::Equip));
    Animator().SetBool(EnumName(eParameter::Walk), false);
}

void CharacterPlayerAssassinInHallway::StartFailAnimation() {
    m_IsWalk = false;
    Animator().SetApplyRootMotion(true);
    Animator().SetTrigger(EnumName(eParameter::Fall));

    const KnifeFailAnimationData& flight = m_KnifeFailAnimation;
    // Taken off the player first, or the knife would be carried along by his falling body during
    // its own flight.
    m_Knife->SetParent(Object().Parent());
    // Lands below or above where it was let go, at the set height: x and z stay the same.
    Tweens::Jump(m_Knife, WithY(m_Knife->Position(), flight.PositionY), flight.PowerJump, flight.Time)
        .Ease(eEase::Linear);
    Tweens::Rotate(m_Knife, flight.Rotation, flight.Time).Ease(eEase::OutSine);
}

void CharacterPlayerAssassinInHallway::AnimationEvent(const std::string& i_Name) {
    CharacterPlayerRun::AnimationEvent(i_Name);
    if (i_Name == EnumName(eClipEvent::EquipKnife)) {
        // The hand belongs to the current skin, so it is looked up at the moment of the draw.
        m_NewParentKnifeAnimation->SetNewParent(Skin()->AssassinInHallwayKnifeHand, k_EquipTime, 0, eEase::OutSine);
        Animator().SetTrigger(EnumName(eParameter::Hit));
    } else if (i_Name == EnumName(eClipEvent::KnifeHit)) {
        m_Victim->StartDieAnimation();
        // The mission learns of the kill only here, so its delay to completion counts from the
        // blow and not from the touch.
        m_MiniGameAssassinInHallway->KillCompleted();
    }
}

void CharacterPlayerAssassinInHallway::UpdateSkin() {
    m_Knife->SetParent(&Object()); // or it would be destroyed with the old skin
    CharacterPlayerRun::UpdateSkin();
    // A time of 0 puts the knife on the new skin's spine without a visible move.
    m_NewParentKnifeAnimation->SetNewParent(Skin()->AssassinInHallwayKnifeSpine, 0, 0, eEase::OutSine);
}

void CharacterPlayerAssassinInHallway::OnTriggerEnter(Collider& i_Other) {
    const SceneObject& other = i_Other.Object();
    if (other.HasTag(eTags::Victim)) {
        // The tag alone is not enough: an object without the component is ignored.
        if (auto* victim = other.Get<CharacterAssassinInHallwayVictim>())
            m_MiniGameAssassinInHallway->PlayerTriggerToVictim(*this, *victim);
    } else if (other.HasTag(eTags::VictimGroup) || other.HasTag(eTags::Police)) {
        // Officers and bystanders share this base class, so one lookup serves both tags.
        if (auto* witness = other.Get<CharacterAssassinInHallwayBase>())
            m_MiniGameAssassinInHallway->PlayerTriggerToObstacle(*this, *witness);
    }
}

} // namespace Cellblock
