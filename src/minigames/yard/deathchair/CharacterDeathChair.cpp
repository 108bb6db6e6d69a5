/*
 * Drives the seated prisoner through his ragdoll, and his run to freedom through tweens. A skin
 * change fits the helmet and schedules seat and then strap. A shock frees the arms and starts the
 * pulses routine, with m_DieAnimationCount as the shared count of pulses left: shock adds to it
 * and the routine counts it down. RunFromRoom switches the ragdoll off and leaves the body to the
 * walk animation.
 */
#include "minigames/yard/deathchair/CharacterDeathChair.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/yard/deathchair/DeathChairHelmet.h"

namespace Cellblock {
namespace {

constexpr float k_SeatDelay = 0.35f; ///< real seconds from a skin change to the ragdoll
// Must stay longer than k_SeatDelay, so that the ragdoll is active before its limbs are held.
constexpr float k_StrapDelay = 1.2f; ///< real seconds from a skin change to the limbs being held
constexpr float k_TurnTime = 0.2f; ///< seconds of each turn on the way out

/// Keeps the limb where it is, or lets it go, as a child of the ragdoll's own object.
void hold(Ragdoll& i_Ragdoll, const Muscle& i_Muscle, bool i_IsHeld) {
    if (!i_Muscle.Body) return;
    i_Muscle.Body->Object().SetParent(&i_Ragdoll.Object());
    i_Muscle.Body->SetKinematic(i_IsHeld);
}

// Runs the action on the muscles of the listed groups. A null ragdoll is simply skipped, so
// callers needn't check for one.
template <class TAction>
void forMuscles(Ragdoll* i_Ragdoll, std::initializer_list<eMuscleGroup> i_Groups, TAction i_Action) {
    if (!i_Ragdoll) return;
    for (const Ref<Muscle>& muscle : i_Ragdoll->Muscles())
        if (muscle && std::ranges::find(i_Groups, muscle->Group) != i_Groups.end()) i_Action(*i_Ragdoll, *muscle);
}

} // namespace

void CharacterDeathChair::PlayHitAnimation() {
    shock(k_HitPulses);
}

void CharacterDeathChair::PlayDeath() {
    shock(k_DeathPulses);
}

void CharacterDeathChair::BreakHelmet(SceneObject& i_Position) {
    m_DeathChairHelmet->StartBreakAnimation(i_Position);
}

void CharacterDeathChair::RunFromRoom() {
    if (Skin() && Skin()->Ragdoll) Skin()->Ragdoll->SetMode(Ragdoll::eMode::Disabled);
    Animator().SetBool(k_Walk, true);

    TweenSequence run = Tweens::Sequence(*this);
    // The whole run is laid out before he moves, so the start of each leg is tracked here instead
    // of read from the object. A leg of 8 m at 4 m/s takes 2 s.
    Vec3 from = Object().Position();
    for (std::size_t i = 0; i < m_PointsRun.size(); ++i) {
        const Vec3 to = m_PointsRun[i]->Position();
        run.Append(Tweens::Move(Object(), to, Distance(from, to) / m_VelocityRun).Ease(eEase::Linear));
        if (i + 1 < m_PointsRun.size()) {
            // He turns towards the next point after reaching this one, and the last point needs no
            // turn. Dropping the height keeps him upright on a slope, but neighbouring points must
            // differ horizontally to give a direction.
            const Vec3 ahead = m_PointsRun[i + 1]->Position() - to;
            run.Append(Tweens::Rotate(Object(), LookRotation(WithY(ahead, 0)), k_TurnTime).Ease(eEase::OutSine));
        }
        from = to;
    }
}

void CharacterDeathChair::SkinUpdated() {
    CharacterWithSkin::SkinUpdated();
    if (m_DeathChairHelmet && Skin() && Skin()->DeathChairHelmet) {
        SceneObject& helmet = m_DeathChairHelmet->Object();
        helmet.SetParent(Skin()->DeathChairHelmet);
        helmet.SetLocalPosition(Vec3(0));
        helmet.SetLocalEuler(Vec3(0));
    }
    // Both calls look up the skin again when they run, so they work on the one worn by then.
    Tweens::After(*this, k_SeatDelay, Bound(*this, &CharacterDeathChair::seat));
    Tweens::After(*this, k_StrapDelay, Bound(*this, &CharacterDeathChair::strap));
}

void CharacterDeathChair::seat() {
    if (!Skin() || !Skin()->Ragdoll) return;
    Ragdoll& ragdoll = *Skin()->Ragdoll;
    ragdoll.SetMode(Ragdoll::eMode::Active);
    Skin()->SetMuscleData(m_MusclePropData);
    ragdoll.SetInternalCollisions(false);
}

void CharacterDeathChair::strap() {
    if (!Skin()) return;
    forMuscles(Skin()->Ragdoll, {eMuscleGroup::Arm, eMuscleGroup::Hand, eMuscleGroup::Leg},
               [](Ragdoll& i_Ragdoll, const Muscle& i_Muscle) { hold(i_Ragdoll, i_Muscle, true); });
}

void CharacterDeathChair::shock(int i_Count) {
    // A shock during a running one only lengthens it: with 1 pulse left, a hit makes it 3. The
    // limbs and the helmet are already set up.
    if (m_DieAnimationCount != 0) {
        m_DieAnimationCount += i_Count;
        return;
    }
    m_DieAnimationCount = i_Count;
    Ragdoll* ragdoll = Skin() ? Skin()->Ragdoll.Get() : nullptr;
    forMuscles(ragdoll, {eMuscleGroup::Arm},
               [](Ragdoll& i_Ragdoll, const Muscle& i_Muscle) { hold(i_Ragdoll, i_Muscle, false); });
    forMuscles(ragdoll, {eMuscleGroup::Hand, eMuscleGroup::Leg},
               [](Ragdoll& i_Ragdoll, const Muscle& i_Muscle) { hold(i_Ragdoll, i_Muscle, true); });
    if (m_DeathChairHelmet) m_DeathChairHelmet->PlayDieLighting();
    // The bodies are gathered once, at the first shock, and reused. Inactive ones are included so
    // that they aren't missed later.
    if (!std::exchange(m_HasBodies, true))
        for (RigidBody* body : Object().GetAllInChildren<RigidBody>(eSearch::IncludeInactive))
            m_Bodies.emplace_back(body);
    StartRoutine(pulses());
}

Routine CharacterDeathChair::pulses() {
    while (m_DieAnimationCount > 0) {
        --m_DieAnimationCount;
        // Chance, direction and force are drawn anew for each body, so the limbs jerk
        // independently.
        for (const Ref<RigidBody>& body : m_Bodies)
            if (body && m_DieAnimationData.ChanceForce.Value())
                body->AddForce(Random::Game().OnUnitSphere() * m_DieAnimationData.Force.Value(), eForceMode::Impulse);
        co_await Seconds{m_DieAnimationData.Delay.Value()};
    }
    if (m_DeathChairHelmet) m_DeathChairHelmet->StopDieLighting();
    Ragdoll* ragdoll = Skin() ? Skin()->Ragdoll.Get() : nullptr;
    // Only the hands are let go here: the arms have been free since the shock began, and the legs
    // stay held. The next shock holds the hands again.
    forMuscles(ragdoll, {eMuscleGroup::Hand}, [](Ragdoll&, const Muscle& i_Muscle) {
        if (i_Muscle.Body) i_Muscle.Body->SetKinematic(false);
    });
}

} // namespace Cellblock
